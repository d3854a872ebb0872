/*
 * Applies the rules of set-up, movement, battle and economy to a PentagonGame, without drawing or
 * asking anything. The regions hold the real owners and soldiers; each player's regionCount and
 * soldiersTotal are running copies that some steps leave behind and recount, collectIncome or
 * payWages bring back in line. A move phase starts with takeSnapshot, and sendSoldiers then parks
 * men in the target's incoming count until the battle functions or joinGarrison deal with them.
 * Preconditions are asserts, so a build with NDEBUG doesn't check them.
 */
#include "games/pentagon/rules.h"

#include <algorithm>
#include <cassert>

#include "screen/numbers/numbers.h"

namespace tessaro::pentagon {

void startGame(PentagonGame& g, int playerCount) {
    assert(playerCount >= 2 && playerCount <= kMaxPlayers);
    resetGame(g);
    g.playerCount = playerCount;
    g.turn = 1;
    // Covers unused players too, and clears the regionCount that resetGame deliberately keeps.
    for (int p = 1; p <= kMaxPlayers; ++p) {
        g.players[p].money = kStartMoney;
        g.players[p].regionCount = 0;
    }
}

void placeNeutralGarrisons(PentagonGame& g, Random& rnd) {
    for (int n = 1; n <= kRegions; ++n) {
        // A fraction from 0 up to but excluding 1 gives 1 to 3 soldiers: 0.5 becomes 1.5, cut to
        // 1, plus 1 = 2.
        g.regions[n].soldiers = static_cast<int>(intPart(3 * rnd.fraction())) + 1;
        g.regions[n].owner = kNeutral;
    }
}

void placeBase(PentagonGame& g, int p, int n) {
    assert(isPlayer(g, p) && isRegion(n) && g.regions[n].owner == kNeutral);
    PlayerState& pl = g.players[p];
    pl.base = n;
    g.regions[n].owner = p;
    // The base's soldiers replace the neutral garrison rather than joining it.
    g.regions[n].soldiers = kBaseSoldiers;
    pl.money = 0;
    pl.soldiersTotal = kBaseSoldiers;
    pl.regionCount = 1;
}

void resetGame(PentagonGame& g) {
    for (RegionState& r : g.regions) r = RegionState{};
    for (PlayerState& pl : g.players) {
        const bool human = pl.human;
        const int count = pl.regionCount;  // reset when the next game is set up
        pl = PlayerState{};
        pl.human = human;
        pl.regionCount = count;
    }
}

MovementSnapshot takeSnapshot(PentagonGame& g) {
    MovementSnapshot s;
    for (int n = 1; n <= kRegions; ++n) {
        // Clearing the arrivals here gives maxMove the full room for the new moves, and drops
        // counts that joinGarrison left standing.
        g.regions[n].incoming = 0;
        s.owner[n] = g.regions[n].owner;
        s.soldiers[n] = g.regions[n].soldiers;
    }
    return s;
}

// Regions are enough to undo moves, because sendSoldiers changes no player totals.
void restoreSnapshot(PentagonGame& g, const MovementSnapshot& s) {
    assert(std::all_of(s.owner.begin(), s.owner.end(), [&g](int o) { return o >= 0 && o <= g.playerCount; }));
    for (int n = 1; n <= kRegions; ++n) {
        g.regions[n].owner = s.owner[n];
        g.regions[n].soldiers = s.soldiers[n];
        g.regions[n].incoming = 0;
    }
}

// The target's garrison doesn't count against the limit, only men already on their way; at
// kMaxIncoming the result is 0.
int maxMove(const PentagonGame& g, int source, int target) {
    return std::min(g.regions[source].soldiers, kMaxIncoming - g.regions[target].incoming);
}

void sendSoldiers(PentagonGame& g, int source, int target, int d) {
    assert(isRegion(source) && g.regions[source].owner != kNeutral && isNeighbour(source, target));
    assert(d >= 1 && d <= maxMove(g, source, target));
    g.regions[target].incoming += d;
    g.regions[source].soldiers -= d;
    // An emptied region has no owner. The player's regionCount stays as it was until the regions
    // are counted again.
    if (g.regions[source].soldiers == 0) g.regions[source].owner = kNeutral;
}

// Each man hits when his draw exceeds 7 out of 10, about three times in ten. Both sides roll with
// their strength at the start of the round, so both can be wiped out together. Losses are capped
// at the men present: 3 hits on 2 attackers cost 2.
BattleLosses battleRound(int attackers, int defenders, Random& rnd) {
    BattleLosses l;
    for (int i = 0; i < defenders; ++i) l.attacker += 10 * rnd.fraction() > 7;
    for (int i = 0; i < attackers; ++i) l.defender += 10 * rnd.fraction() > 7;
    l.attacker = std::min(l.attacker, attackers);
    l.defender = std::min(l.defender, defenders);
    return l;
}

// Meant for a finished fight: with men left on both sides it would answer AttackerWins.
BattleResult resultOf(int attackers, int defenders) {
    if (attackers > 0) return BattleResult::AttackerWins;
    return defenders > 0 ? BattleResult::DefenderWins : BattleResult::BothWipedOut;
}

// Adjusts the players' totals only; settleBattle writes the survivors into the region.
void takeLosses(PentagonGame& g, int p, int defender, BattleLosses losses) {
    assert(isPlayer(g, p) && defender != p && (defender == kNeutral || isPlayer(g, defender)));
    assert(losses.attacker >= 0 && losses.defender >= 0);
    g.players[p].soldiersTotal -= losses.attacker;
    if (defender != kNeutral) g.players[defender].soldiersTotal -= losses.defender;
}

BattleResult settleBattle(PentagonGame& g, int p, int n, int attackers, int defenders) {
    assert(isPlayer(g, p) && isRegion(n) && g.regions[n].owner != p);
    assert(attackers >= 0 && defenders >= 0 && (attackers == 0 || defenders == 0));  // fought to the end
    RegionState& r = g.regions[n];
    // Read before the switch overwrites the owner, since the old owner's regionCount is still to
    // be lowered.
    const int defender = r.owner;
    const BattleResult result = resultOf(attackers, defenders);
    switch (result) {
    case BattleResult::BothWipedOut:
        if (defender != kNeutral) --g.players[defender].regionCount;
        r.owner = kNeutral;
        r.soldiers = 0;
        break;
    case BattleResult::DefenderWins:
        r.soldiers = defenders;
        break;
    case BattleResult::AttackerWins:
        ++g.players[p].regionCount;
        if (defender != kNeutral) --g.players[defender].regionCount;
        r.owner = p;
        r.soldiers = attackers;
        break;
    }
    return result;
}

// The incoming count is not cleared, so a second call would add the same men again.
void joinGarrison(PentagonGame& g, [[maybe_unused]] int p, int n) {
    assert(isPlayer(g, p) && isRegion(n) && g.regions[n].owner == p && g.regions[n].incoming >= 0);
    g.regions[n].soldiers += g.regions[n].incoming;
}

// Also flags regions that were already empty and neutral. Player counts are left to recount.
std::array<bool, kRegions + 1> cleanUp(PentagonGame& g) {
    std::array<bool, kRegions + 1> changed{};
    for (int n = 1; n <= kRegions; ++n) {
        RegionState& r = g.regions[n];
        if (r.soldiers < 1) {
            changed[n] = true;
            r.soldiers = 0;
            r.owner = kNeutral;
        }
    }
    return changed;
}

int regionsOf(const PentagonGame& g, int p) {
    int count = 0;
    for (int n = 1; n <= kRegions; ++n) count += g.regions[n].owner == p;
    return count;
}

int recount(PentagonGame& g) {
    int winner = 0;
    for (int q = 1; q <= g.playerCount; ++q) {
        PlayerState& pl = g.players[q];
        pl.regionCount = regionsOf(g, q);
        // Only the money goes here; collectIncome is what marks the player eliminated.
        if (pl.regionCount == 0) pl.money = 0;
        if (pl.regionCount == kRegions) winner = q;
    }
    return winner;
}

bool nobodyLeft(const PentagonGame& g) {
    for (int n = 1; n <= kRegions; ++n)
        if (g.regions[n].owner != kNeutral) return false;
    return true;
}

// Counts men standing in regions, not incoming ones, so arrivals have to be settled first.
int armySize(const PentagonGame& g, int p) {
    int w = 0;
    for (int n = 1; n <= kRegions; ++n)
        if (g.regions[n].owner == p) w += g.regions[n].soldiers;
    return w;
}

// Returns -1 when the present army's wages already exceed the money, and 0 when they can be paid
// but no hire fits on top. A loop that reaches 100 still answers 99.
int hireAllowance(long long army, long long money) {
    int h = -1;
    for (int k = 0; k <= 100; ++k) {
        if (wagesOf(army + k) + kHireCost * k > money) break;  // the cost only grows with k
        h = k;
    }
    return std::min(h, 99);
}

// Wages play no part here, unlike in hireAllowance. The minimum is taken in long long, so a large
// fortune is cut down before the narrowing to int.
int hireLimit(long long money, int soldiersThere) {
    return static_cast<int>(std::min<long long>(money / kHireCost, kMaxIncoming - soldiersThere));
}

// Finds the fewest dismissals that make the wages payable: if 10 men cost too much and 9 don't,
// the answer is 1. It stops at the whole army.
int surplusOf(long long army, long long money) {
    int k = 0;
    while (army - k > 0 && wagesOf(army - k) > money) ++k;
    return k;
}

// Counts from the map, so losses since the last count show up; a return of 0 means the player has
// just been eliminated.
int collectIncome(PentagonGame& g, int p) {
    assert(isPlayer(g, p) && !g.players[p].eliminated);
    PlayerState& pl = g.players[p];
    pl.regionCount = regionsOf(g, p);
    if (pl.regionCount == 0) pl.eliminated = true;
    pl.money += incomeOf(pl.regionCount);
    return pl.regionCount;
}

void hireSoldiers(PentagonGame& g, int p, int n, int d) {
    assert(isPlayer(g, p) && isRegion(n) && g.regions[n].owner == p);
    assert(d >= 1 && g.players[p].money >= static_cast<long long>(kHireCost) * d);
    g.regions[n].soldiers += d;
    g.players[p].money -= static_cast<long long>(kHireCost) * d;
}

// Dismissal refunds nothing, and sending the last man away gives up the region.
void dismissSoldiers(PentagonGame& g, [[maybe_unused]] int p, int n, int d) {
    assert(isPlayer(g, p) && isRegion(n) && g.regions[n].owner == p);
    assert(d >= 1 && d <= g.regions[n].soldiers);
    g.regions[n].soldiers -= d;
    if (g.regions[n].soldiers <= 0) {
        g.regions[n].soldiers = 0;
        g.regions[n].owner = kNeutral;
    }
}

// Comes after all hiring and dismissing, because the army passed in must match the map and its
// wages must fit the money.
void payWages(PentagonGame& g, int p, int army) {
    assert(isPlayer(g, p) && army == armySize(g, p) && wagesOf(army) <= g.players[p].money);
    g.players[p].money -= wagesOf(army);
    g.players[p].soldiersTotal = army;
}

}  // namespace tessaro::pentagon
