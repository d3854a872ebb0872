#include "games/sales/computer.h"

#include <cassert>
#include <vector>

#include "screen/numbers/numbers.h"

namespace tessaro::sales {

namespace {

// After this many rejected picks in one turn the best-scored state is played as it is.
constexpr int kMaxRejections = 200;
// Where the selection's best starts: a state is listed only with a noisy score at least as
// high, so a computer far behind may list none.
constexpr int kSelectionFloor = -40;

Position positionOf(int n) { return {n % kSize, n / kSize}; }
int indexOf(int x, int y) { return x + kSize * y; }

// The handicaps the strength screen gives: 0 (strongest) to 8.
[[maybe_unused]] bool validStrength(const SalesGame& g, int p) { return g.handicap[p] >= 0 && g.handicap[p] <= 8; }

// The states p would hold after the trial move, less those the other would.
int trialLead(const SalesGame& g, int p) {
    const Counts n = countStates(g, Layer::Scratch);
    return p == kBluePlayer ? n.blue - n.red : n.red - n.blue;
}

bool redLastMove(const SalesGame& g, int p) { return p == kRedPlayer && g.round == g.lastRound; }

// The tallies of the candidate c over c itself and its neighbours; false when a draw
// excludes it.
bool scoreNeighbourhood(SalesGame& g, int p, int cx, int cy, Random& rng) {
    SalesCell& c = g.board[cx][cy];
    const int h = g.handicap[p];
    int ownN = 0, emptyN = 0;
    auto visit = [&](int tx, int ty, bool neighbour) {
        const SalesCell& t = g.board[tx][ty];
        if (neighbour) {
            if (t.simCode == p || t.simCode == p + 2) ++ownN;
            if (t.code == kNeutral) ++emptyN;
        }
        if (t.code == p || t.code == p + 2) ++c.ownNear;
        if (t.code == p + 2) {
            const Support s = support(g, p, tx, ty, t.level);
            if (s.own == s.other + 1 && s.other > 0 && t.atRisk == 1) {
                if (neighbour) c.rescueBonus += 2;
                else c.rescueBonus += rng.fraction() * 30 > 10 ? 2 : 3;
            }
        }
    };
    visit(cx, cy, false);
    for (const Direction d : kUpRightDownLeft)
        if (onBoard(cx + d.dx, cy + d.dy)) visit(cx + d.dx, cy + d.dy, true);
    if (ownN == 0 && emptyN == 1) return !(rng.fraction() * 10 > h + 2);
    if (ownN == 0 && emptyN == 0) return !(rng.fraction() * 20 > g.lastRound - g.round);
    return true;
}

std::optional<int> scoreState(SalesGame& g, int p, int x, int y, Random& rng) {
    const int q = other(p);
    const SalesCell& real = g.board[x][y];
    const bool redLast = redLastMove(g, p);
    if (real.code == 5 - p || real.level == kMaxLevel) return std::nullopt;
    if (real.code == q) {
        // Only on RED's last move, and only where the new office would stand.
        if (!redLast) return std::nullopt;
        const Support s = support(g, p, x, y, 1);
        if (s.own < s.other) return std::nullopt;
    }
    trialMove(g, p, x, y);
    SalesCell& c = g.board[x][y];
    if (!redLast && !scoreNeighbourhood(g, p, x, y, rng)) return std::nullopt;

    const int h = g.handicap[p], R = g.round, M = g.lastRound;
    int score = trialLead(g, p);
    if (!redLast && c.rescueBonus > 0)
        score += static_cast<int>(intPart(((5 + intPart((M - R) / 2.0)) * c.rescueBonus - h) / 2.0));
    score += static_cast<int>(intPart(rng.fraction() * h));
    score *= 2;
    if (R < M) {
        const int tA = g.typeA[p], tB = g.typeB[p];
        if (c.code == kNeutral) score += static_cast<int>(intPart(R / 5.0)) * tA;
        else if (c.code == kBlueMonopoly || c.code == kRedMonopoly) score += static_cast<int>(intPart(R / 10.0)) * tA;
        if (c.ownNear > 0) {
            const long long spread = intPart(rng.fraction() * (c.ownNear - h / 3.0));
            score += static_cast<int>(intPart(tB * spread / 2.0));
        }
    }
    return score;
}

// Whether a pick rejected by neither shortcut nor a comfortable lead leaves every office
// of p two steps away, behind one of q's states, with a comfortable lead too.
bool farOfficesSafe(const SalesGame& g, int p, Position pick) {
    const int q = other(p);
    for (const Direction d : kUpRightDownLeft) {
        const int fx = pick.x + 2 * d.dx, fy = pick.y + 2 * d.dy;
        if (!onBoard(fx, fy)) continue;
        const SalesCell& near = g.board[pick.x + d.dx][pick.y + d.dy];
        const SalesCell& far = g.board[fx][fy];
        if (holderOf(near.code) != q || far.code != p + 2) continue;
        const Support s = support(g, p, fx, fy, far.level - 1);
        if (!(s.own > s.other + 1)) return false;
    }
    return true;
}

// How badly a legal state fits the fallback: 0 unless it is the other's monopoly, 1 for the
// other's monopoly where a new office would stand, 2 for one where it would be lost at once.
int fallbackRank(const SalesGame& g, int p, int x, int y) {
    if (g.board[x][y].code != other(p)) return 0;
    const Support s = support(g, p, x, y, 1);
    return s.own < s.other ? 2 : 1;
}

// The fallback when the selection finds nothing or keeps rejecting: the best-scored state,
// the first in scan order among equals, or else the legal state of the best rank with the
// best trial.
std::optional<Position> bestScored(SalesGame& g, int p, const Scores& scores) {
    std::optional<int> best;
    int bestValue = 0;
    for (int x = 0; x < kSize; ++x)
        for (int y = 0; y < kSize; ++y)
            if (const auto& s = scores[indexOf(x, y)]; s && (!best || *s > bestValue)) {
                best = indexOf(x, y);
                bestValue = *s;
            }
    if (best) return positionOf(*best);
    int bestRank = 0;
    for (int x = 0; x < kSize; ++x)
        for (int y = 0; y < kSize; ++y) {
            if (!isLegal(g, p, x, y)) continue;
            const int rank = fallbackRank(g, p, x, y);
            if (best && rank > bestRank) continue;
            trialMove(g, p, x, y);
            const int v = trialLead(g, p);
            if (!best || rank < bestRank || v > bestValue) {
                best = indexOf(x, y);
                bestValue = v;
                bestRank = rank;
            }
        }
    if (best) return positionOf(*best);
    return std::nullopt;
}

}  // namespace

void trialMove(SalesGame& g, int p, int x, int y) {
    assert(isPlayer(p) && onBoard(x, y) && isLegal(g, p, x, y));
    for (auto& column : g.board)
        for (SalesCell& c : column) {
            c.simCode = c.code;
            c.simLevel = c.level;
            c.rescueBonus = 0;
            c.ownNear = 0;
        }
    SalesCell& c = g.board[x][y];
    c.simCode = p + 2;
    c.simLevel += 1;
    if (c.simLevel == 1) c.simLevel = 2;
    SalesDisplay none;
    resolveAround(g, p, x, y, Layer::Scratch, none);
}

Scores scoreStates(SalesGame& g, int p, Random& rng) {
    assert(isPlayer(p) && validStrength(g, p));
    Scores scores;
    for (int x = 0; x < kSize; ++x)
        for (int y = 0; y < kSize; ++y) scores[indexOf(x, y)] = scoreState(g, p, x, y, rng);
    return scores;
}

bool passesSafety(const SalesGame& g, int p, Position pick) {
    const SalesCell& c = g.board[pick.x][pick.y];
    const Support s = support(g, p, pick.x, pick.y, c.level);
    if (s.own > s.other + 1) return true;
    return farOfficesSafe(g, p, pick);
}

std::optional<Position> chooseSalesMove(SalesGame& g, int p, Random& rng) {
    assert(isPlayer(p) && validStrength(g, p));
    const Scores scores = scoreStates(g, p, rng);
    const int h = g.handicap[p], R = g.round, M = g.lastRound;
    int w = 1, repicks = 0, rejections = 0;
    for (;;) {
        // A fresh list with the spread w.
        int best = kSelectionFloor;
        std::vector<int> list;
        for (int n = 0; n < kSize * kSize; ++n) {
            if (!scores[n]) continue;
            const int v = *scores[n] + static_cast<int>(intPart(rng.fraction() * w));
            if (v > best) {
                list.assign(1, n);
                best = v;
            } else if (v == best) {
                list.push_back(n);
            }
        }
        if (list.empty()) return bestScored(g, p, scores);
        for (;;) {
            const Position pick = positionOf(list[static_cast<std::size_t>(intPart(rng.fraction() * list.size()))]);
            const bool shortcut = rng.fraction() * 10 < h || R == M || (p == kRedPlayer && R == M - 1);
            if (shortcut || passesSafety(g, p, pick)) return pick;
            if (++rejections >= kMaxRejections) return bestScored(g, p, scores);
            if (list.size() == 1 || repicks >= 4) {
                ++w;
                break;
            }
            w = 1;
            ++repicks;
        }
    }
}

}  // namespace tessaro::sales
