/*
 * Builds the board, then applies base choices, purchases, events and rent directly to the HexGame
 * passed in. Ownership is held twice, as the owner on each land and as a count per player, so buy,
 * takeBase and applyRebellion change both together; victory, tax and the stall test read only the
 * count. setUpGame comes first, then the bases, since a purchase needs a neighbouring land of the
 * same player. Functions that draw an event leave the game unchanged until applyRebellion,
 * applyQuake or collectRent carries it out.
 */
#include "games/hex/rules.h"

#include <cassert>
#include <cstdlib>

#include "screen/numbers/numbers.h"

namespace tessaro::hex {

namespace {

constexpr std::array<LandRef, kCorners + 1> kCornerLands{{{0, 0}, {6, 1}, {11, 1}, {11, 6}, {6, 11}, {1, 6}, {1, 1}}};

// Thresholds a draw must exceed to raise the type, per distance class 1-4.
constexpr std::array<std::array<int, 6>, 5> kThresholds{{
    {{100, 100, 100, 100, 100, 100}},  // class 0: always type 1
    {{20, 39, 55, 69, 81, 91}},
    {{16, 32, 46, 60, 74, 87}},
    {{12, 25, 39, 53, 68, 83}},
    {{8, 19, 32, 46, 62, 80}},
}};

int randomWhole(Random& rng, int n) { return static_cast<int>(intPart(rng.fraction() * n)); }

// What the state-changing rules rely on (checked in Debug and fuzz builds).
[[maybe_unused]] bool validPlayerCount(const HexGame& g) {
    return g.playerCount >= kMinPlayers && g.playerCount <= kMaxPlayers;
}
[[maybe_unused]] bool playing(const HexGame& g, int p) { return p >= 1 && p <= g.playerCount; }

// Breadth-first search from all six corners at once, so the first step to reach a land is its
// distance to the nearest one. -1 means not reached yet and stays on positions off the board.
std::array<std::array<int, kMaxRows + 1>, kColumns + 1> computeClasses() {
    std::array<std::array<int, kMaxRows + 1>, kColumns + 1> cls{};
    for (auto& column : cls) column.fill(-1);
    std::vector<LandRef> frontier;
    for (int k = 1; k <= kCorners; ++k) {
        cls[kCornerLands[k].col][kCornerLands[k].row] = 0;
        frontier.push_back(kCornerLands[k]);
    }
    for (int step = 1; !frontier.empty(); ++step) {
        std::vector<LandRef> next;
        for (LandRef l : frontier)
            for (LandRef n : neighbours(l))
                if (cls[n.col][n.row] < 0) {
                    cls[n.col][n.row] = step;
                    next.push_back(n);
                }
        frontier = std::move(next);
    }
    for (auto& column : cls)
        for (int& c : column)
            if (c > 4) c = 4;
    return cls;
}

}  // namespace

int columnHeight(int col) { return 11 - std::abs(col - kCentreColumn); }

bool onBoard(int col, int row) { return col >= 1 && col <= kColumns && row >= 1 && row <= columnHeight(col); }

int centreY(LandRef l) { return 18 * std::abs(l.col - kCentreColumn) + 36 * l.row - 18; }

const std::array<LandRef, kLandCount>& allLands() {
    static const std::array<LandRef, kLandCount> lands = [] {
        std::array<LandRef, kLandCount> out{};
        int i = 0;
        for (int c = 1; c <= kColumns; ++c)
            for (int r = 1; r <= columnHeight(c); ++r) out[i++] = {c, r};
        return out;
    }();
    return lands;
}

Neighbours neighbours(LandRef l) {
    Neighbours out;
    auto add = [&](int c, int r) {
        if (onBoard(c, r)) out.lands[out.count++] = {c, r};
    };
    const int c = l.col, r = l.row;
    add(c, r - 1);
    add(c, r + 1);
    if (c > 1) {
        // Up to the centre the left column is shorter and row r touches its rows r - 1 and r;
        // beyond it the left column is taller and r touches r and r + 1. Land (3, 2) touches (2,
        // 1) and (2, 2).
        if (c <= kCentreColumn) {
            add(c - 1, r - 1);
            add(c - 1, r);
        } else {
            add(c - 1, r);
            add(c - 1, r + 1);
        }
    }
    if (c < kColumns) {
        if (c <= kCentreColumn - 1) {
            add(c + 1, r);
            add(c + 1, r + 1);
        } else {
            add(c + 1, r - 1);
            add(c + 1, r);
        }
    }
    return out;
}

LandRef corner(int k) { return kCornerLands[k]; }

int cornerOf(LandRef l) {
    for (int k = 1; k <= kCorners; ++k)
        if (kCornerLands[k] == l) return k;
    return 0;
}

int distanceClass(LandRef l) {
    static const auto classes = computeClasses();
    return classes[l.col][l.row];
}

// Each threshold below u raises the type by one: class 1 with u = 50 passes 20 and 39, giving type
// 3.
int typeForDraw(int cls, int u) {
    int type = 1;
    for (int t : kThresholds[cls]) type += u > t;
    return type;
}

HexBoard generateBoard(Random& rng) {
    HexBoard b;
    for (int r = 1; r <= kMaxRows; ++r) {
        for (int c = 1; c <= kColumns; ++c) {
            if (!onBoard(c, r)) continue;
            // The type's draw comes before the letter's, and lands go row by row, unlike allLands;
            // another order would turn the same random sequence into a different board.
            const int u = randomWhole(rng, 100);
            Land& land = b.at({c, r});
            land.letter = randomWhole(rng, kLetters) + 1;
            land.type = typeForDraw(distanceClass({c, r}), u);
            land.owner = 0;
        }
    }
    return b;
}

void setUpGame(HexGame& g, Random& rng) {
    assert(validPlayerCount(g));
    g.board = generateBoard(rng);
    for (int p = 1; p <= kMaxPlayers; ++p) {
        g.players[p].assets = p <= g.playerCount ? kStartingAssets : 0;
        g.players[p].lands = 0;
    }
    g.turn = 0;
    g.basesTaken = 0;
}

bool adjacentToPlayer(const HexBoard& b, LandRef land, int p) {
    for (LandRef n : neighbours(land))
        if (b.at(n).owner == p) return true;
    return false;
}

bool purchasable(const HexGame& g, LandRef land, int p) {
    const Land& l = g.board.at(land);
    return l.owner == 0 && landPrice(l.type) <= g.players[p].assets && adjacentToPlayer(g.board, land, p);
}

bool anyPurchasable(const HexGame& g, int p) {
    for (LandRef l : allLands())
        if (purchasable(g, l, p)) return true;
    return false;
}

std::vector<LandRef> purchasableLands(const HexGame& g, int p) {
    std::vector<LandRef> out;
    for (LandRef l : allLands())
        if (purchasable(g, l, p)) out.push_back(l);
    return out;
}

// Being purchasable is only asserted, so callers must check it first; that check keeps the price
// from pushing assets below zero.
void buy(HexGame& g, LandRef land, int p) {
    assert(playing(g, p) && onBoard(land.col, land.row));
    assert(purchasable(g, land, p));
    Land& l = g.board.at(land);
    l.owner = p;
    g.players[p].lands += 1;
    g.players[p].assets -= landPrice(l.type);
}

bool hasWon(const HexGame& g, int p) { return g.players[p].lands >= g.victory; }

// Up to three players choose twice, the second time in reverse: three give 1, 2, 3, 3, 2, 1, while
// two leave two corners free.
std::vector<int> baseChoosers(int players) {
    std::vector<int> order;
    for (int p = 1; p <= players; ++p) order.push_back(p);
    if (players <= 3)
        for (int p = players; p >= 1; --p) order.push_back(p);
    return order;
}

bool cornerFree(const HexGame& g, int k) { return g.board.at(corner(k)).owner == 0; }

int freeCorners(const HexGame& g) {
    int n = 0;
    for (int k = 1; k <= kCorners; ++k) n += cornerFree(g, k);
    return n;
}

void takeBase(HexGame& g, int k, int p) {
    assert(playing(g, p) && k >= 1 && k <= kCorners);
    assert(cornerFree(g, k));
    g.board.at(corner(k)).owner = p;
    g.players[p].lands += 1;
    g.basesTaken += 1;
}

// The draw runs from 1 to 100, so frequency 0 never passes; a random number is used up even then.
bool eventHappens(int frequency, Random& rng) { return randomWhole(rng, 100) + 1 <= frequency; }

Rebellion drawRebellion(const HexGame& g, Random& rng) {
    bool anyoneHoldsMore = false;
    for (int p = 1; p <= g.playerCount; ++p) anyoneHoldsMore = anyoneHoldsMore || g.players[p].lands > 1;
    Rebellion r;
    for (;;) {
        r.type = randomWhole(rng, kTypes) + 1;
        // While nobody holds two lands, type 1 stands only if a second draw is at most 1 in 100;
        // otherwise the type is drawn again. Bases are type 1, so this rebellion could take a
        // player's only land.
        if (anyoneHoldsMore || r.type != 1) break;
        if (!(rng.fraction() * 100 > 1)) break;
    }
    r.letter = randomWhole(rng, kLetters) + 1;
    return r;
}

std::vector<LandRef> rebellingLands(const HexGame& g, Rebellion r) {
    std::vector<LandRef> out;
    for (LandRef l : allLands()) {
        const Land& land = g.board.at(l);
        if (land.owner != 0 && land.type == r.type && land.letter == r.letter) out.push_back(l);
    }
    return out;
}

std::vector<LandRef> applyRebellion(HexGame& g, Rebellion r) {
    assert(validPlayerCount(g));
    assert(r.type >= 1 && r.type <= kTypes && r.letter >= 1 && r.letter <= kLetters);
    const std::vector<LandRef> lost = rebellingLands(g, r);
    for (LandRef l : lost) {
        Land& land = g.board.at(l);
        // The count goes down before the owner is cleared, because the owner tells whose count it
        // is.
        g.players[land.owner].lands -= 1;
        land.owner = 0;
    }
    return lost;
}

Quake drawQuake(Random& rng) { return rng.fraction() * 10 > 7 ? Quake::Loss : Quake::Halving; }

void applyQuake(HexGame& g, Quake q) {
    assert(validPlayerCount(g));
    for (int p = 1; p <= g.playerCount; ++p) {
        Money& a = g.players[p].assets;
        // Debts are skipped, so a Loss never wipes out a negative balance; assets of 75 halve to
        // 37.
        if (a < 1) continue;
        a = q == Quake::Loss ? 0 : a / 2;
    }
}

// The tax grows with the square of the holding: 9 lands cost 810. No floor applies, so assets may
// go negative, which rules out purchases until rent makes up for it.
void applyTax(HexGame& g) {
    assert(validPlayerCount(g));
    for (int p = 1; p <= g.playerCount; ++p) {
        const Money lands = g.players[p].lands;
        g.players[p].assets -= 10 * lands * lands;
    }
}

Harvest drawHarvest(Random& rng) {
    Harvest h;
    h.flood = rng.fraction() * 10 > 9;
    h.letter = randomWhole(rng, kLetters) + 1;
    if (h.flood) {
        h.multiplier = 0;
    } else {
        // Two draws of 0 to 3, plus 2, give 2 to 8 with 5 the likeliest. Separate statements fix
        // which draw comes first; C++ leaves that open within one sum.
        const int first = randomWhole(rng, 4);
        h.multiplier = first + randomWhole(rng, 4) + 2;
    }
    return h;
}

void collectRent(HexGame& g, const Harvest& h) {
    assert(validPlayerCount(g));
    assert(h.letter >= 1 && h.letter <= kLetters && h.multiplier >= 0 && h.multiplier <= 8);
    for (LandRef l : allLands()) {
        const Land& land = g.board.at(l);
        if (land.owner == 0) continue;
        Money& a = g.players[land.owner].assets;
        // Only lands with the harvest's letter are multiplied: a type 2 land pays 23, or 115 at
        // multiplier 5, and nothing in a flood.
        a += static_cast<Money>(landRent(land.type)) * (land.letter == h.letter ? h.multiplier : 1);
        if (a > kAssetCap) a = kAssetCap;
    }
}

// The victory target is not looked at here, so hasWon has to be asked first: a full board may also
// be a won one.
bool stalled(const HexGame& g) {
    int owned = 0;
    for (int p = 1; p <= g.playerCount; ++p) owned += g.players[p].lands;
    if (owned == 0) return true;
    return owned == kLandCount && g.events.rebellion == 0;
}

// The computer flags go with the players, while playerCount, victory and events stay.
void clearGame(HexGame& g) {
    g.board = HexBoard{};
    g.players = {};
    g.turn = 0;
    g.basesTaken = 0;
}

}  // namespace tessaro::hex
