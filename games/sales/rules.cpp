/*
 * Applies moves to the board and settles what follows from them. makeMove opens or enlarges an
 * office, weighs the support there, then hands the neighbours and the state itself to
 * resolveAround. resolveState and resolveAround call each other, so one bankruptcy can run across
 * the map until no further office falls. Resolution works on either layer, but risk marks and
 * display hooks belong to the real one alone. g.power is shared working storage that computePowers
 * overwrites, and outcome reads the counts left by makeMove.
 */
#include "games/sales/rules.h"

#include <cassert>

namespace tessaro::sales {

namespace {

SalesCell& at(SalesGame& g, int x, int y) { return g.board[x][y]; }
const SalesCell& at(const SalesGame& g, int x, int y) { return g.board[x][y]; }

void setCell(SalesCell& c, Layer layer, int code, int level) {
    if (layer == Layer::Real) {
        c.code = code;
        c.level = level;
    } else {
        c.simCode = code;
        c.simLevel = level;
    }
}

}  // namespace

int officeSize(const SalesCell& c, int r, Layer layer) {
    // Levels run one ahead of sizes because level 1 marks a monopoly: code 3 at level 3 is a BLUE
    // office of size 2.
    return codeOf(c, layer) == r + 2 ? levelOf(c, layer) - 1 : 0;
}

void newGame(SalesGame& g) {
    for (auto& column : g.board)
        for (SalesCell& c : column) c = SalesCell{};
    g.round = 0;
    g.lastMove = {};
    g.power = {};
    g.handicap = {};
}

bool isLegal(const SalesGame& g, int p, int x, int y) {
    const SalesCell& c = at(g, x, y);
    // 5 - p is the other's office code: 4 when BLUE (1) moves, 3 when RED (2) does. A monopoly,
    // whoever holds it, stays open to both.
    return c.code != 5 - p && c.level != kMaxLevel;
}

bool hasLegalMove(const SalesGame& g, int p) {
    for (int x = 0; x < kSize; ++x)
        for (int y = 0; y < kSize; ++y)
            if (isLegal(g, p, x, y)) return true;
    return false;
}

Support support(const SalesGame& g, int p, int x, int y, int ownStart) {
    Support s{ownStart, 0};
    for (const Direction d : kUpRightDownLeft) {
        const int nx = x + d.dx, ny = y + d.dy;
        if (!onBoard(nx, ny)) continue;
        s.own += officeSize(at(g, nx, ny), p, Layer::Real);
        s.other += officeSize(at(g, nx, ny), other(p), Layer::Real);
    }
    return s;
}

void computePowers(SalesGame& g, int x, int y, Layer layer) {
    assert(onBoard(x, y));
    g.power = {0, 0, 0};
    auto add = [&](const SalesCell& c) {
        g.power[kBluePlayer] += officeSize(c, kBluePlayer, layer);
        g.power[kRedPlayer] += officeSize(c, kRedPlayer, layer);
    };
    add(at(g, x, y));
    for (const Direction d : kUpRightDownLeft)
        if (onBoard(x + d.dx, y + d.dy)) add(at(g, x + d.dx, y + d.dy));
}

void setAtRisk(SalesGame& g, int p, int x, int y, bool m, SalesDisplay& display) {
    assert(isPlayer(p) && onBoard(x, y));
    display.drawMark(g, x, y, m);
    const int flag = m ? 1 : 0;
    static constexpr Direction kDownRightUpLeft[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    // The neighbours follow when a person's move sets the flag or a computer's move clears it;
    // otherwise only the state itself changes.
    if (flag == g.isHuman[p]) {
        for (const Direction d : kDownRightUpLeft)
            if (onBoard(x + d.dx, y + d.dy)) at(g, x + d.dx, y + d.dy).atRisk = flag;
    }
    at(g, x, y).atRisk = flag;
}

void resolveState(SalesGame& g, int p, int x, int y, Layer layer, SalesDisplay& display) {
    assert(isPlayer(p) && onBoard(x, y));
    const int q = other(p);
    computePowers(g, x, y, layer);
    const int own = g.power[p], theirs = g.power[q];
    SalesCell& c = at(g, x, y);
    const int code = codeOf(c, layer);
    const bool real = layer == Layer::Real;
    if (code < kBlueOffice) {
        // When p is behind, the code stays as it was; equal powers, 0 against 0 included, make the
        // state neutral.
        if (own > theirs) setCell(c, layer, p, 1);
        else if (own == theirs) setCell(c, layer, kNeutral, 0);
        if (real && own >= theirs) display.redrawState(g, x, y);
    } else if (code == 5 - p) {
        if (own > theirs) {
            // The cell changes before the cascade so that the neighbours are settled without this
            // office. The recursion ends because each bankruptcy removes one of q's offices and
            // none are added.
            setCell(c, layer, p, 1);
            if (real) display.redrawState(g, x, y);
            // The bankrupt office no longer supports its neighbours.
            resolveAround(g, p, x, y, layer, display);
        } else if (own == theirs && real) {
            setAtRisk(g, p, x, y, true, display);
        }
    } else if (own > theirs && real) {
        setAtRisk(g, p, x, y, false, display);
    }
    // After a cascade g.power fits (x, y) again, since resolveAround finishes on that state.
    if (real && g.showPower == 1) display.showPowers(g, x, y);
}

void resolveAround(SalesGame& g, int p, int x, int y, Layer layer, SalesDisplay& display) {
    assert(isPlayer(p) && onBoard(x, y));
    for (const Direction d : kUpRightDownLeft)
        if (onBoard(x + d.dx, y + d.dy)) resolveState(g, p, x + d.dx, y + d.dy, layer, display);
    resolveState(g, p, x, y, layer, display);
}

Counts countStates(const SalesGame& g, Layer layer) {
    Counts n;
    for (const auto& column : g.board) {
        for (const SalesCell& c : column) {
            const int holder = holderOf(codeOf(c, layer));
            n.blue += holder == kBluePlayer;
            n.red += holder == kRedPlayer;
        }
    }
    return n;
}

void makeMove(SalesGame& g, int p, int x, int y, SalesDisplay& display) {
    assert(isPlayer(p) && onBoard(x, y) && isLegal(g, p, x, y));
    const int q = other(p);
    g.lastMove = {p, Position{x, y}};
    SalesCell& c = at(g, x, y);
    if (c.code < kBlueOffice) {
        c.code = p + 2;
        // The increment below turns this into level 2, an office of size 1.
        c.level = 1;
    }
    c.level += 1;
    display.redrawState(g, x, y);
    // c.level - 1 is the size after the move. Opening beside a single rival office of size 2, with
    // no other support, gives 1 against 2 and loses the state.
    const Support s = support(g, p, x, y, c.level - 1);
    if (s.own < s.other) {
        // Out-powered at once: the state stays the other's monopoly.
        c.code = q;
        c.level = 1;
        display.redrawState(g, x, y);
        return;
    }
    // Equal support leaves the office standing but marked. This precedes resolveAround, which
    // settles (x, y) last and erases the mark if bankruptcies nearby have put p ahead.
    setAtRisk(g, p, x, y, s.own == s.other, display);
    resolveAround(g, p, x, y, Layer::Real, display);
    const Counts n = countStates(g, Layer::Real);
    g.count[kBluePlayer] = n.blue;
    g.count[kRedPlayer] = n.red;
    display.showCounts(g);
}

void makeMove(SalesGame& g, int p, int x, int y) {
    SalesDisplay none;
    makeMove(g, p, x, y, none);
}

void passTurn(SalesGame& g, int p) {
    assert(isPlayer(p) && !hasLegalMove(g, p));
    g.lastMove = {p, std::nullopt};
}

Outcome outcome(const SalesGame& g) {
    if (g.count[kBluePlayer] > g.count[kRedPlayer]) return Outcome::BlueWins;
    if (g.count[kRedPlayer] > g.count[kBluePlayer]) return Outcome::RedWins;
    return Outcome::Draw;
}

}  // namespace tessaro::sales
