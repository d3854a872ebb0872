#pragma once
// Pentagon War's rules on plain records: set-up, movement, battles, the economy.
// No drawing and no input here; the play code shows what these change.
#include <array>

#include "games/pentagon/map.h"
#include "screen/numbers/random.h"

namespace tessaro::pentagon {

constexpr int kMaxPlayers = 5;
constexpr int kNeutral = 0;
constexpr int kStartMoney = 100;
constexpr int kBaseSoldiers = 10;
constexpr int kHireCost = 10;
constexpr int kMaxIncoming = 99;

struct RegionState {
    int owner = kNeutral;
    int soldiers = 0;
    int incoming = 0;  // sent this movement phase, still on the way
    bool operator==(const RegionState&) const = default;
};

struct PlayerState {
    bool human = false;
    long long money = 0;
    int soldiersTotal = 0;
    int base = 0;  // kept after the region is lost
    bool eliminated = false;
    int regionCount = 0;
    bool operator==(const PlayerState&) const = default;
};

struct PentagonGame {
    int playerCount = 2;
    int turn = 1;
    std::array<PlayerState, kMaxPlayers + 1> players{};  // 1..playerCount
    std::array<RegionState, kRegions + 1> regions{};    // 1..100

    RegionState& region(int n) { return regions[n]; }
    const RegionState& region(int n) const { return regions[n]; }
    PlayerState& player(int p) { return players[p]; }
    const PlayerState& player(int p) const { return players[p]; }
    bool operator==(const PentagonGame&) const = default;
};

// A player of this game (1 to the player count).
inline bool isPlayer(const PentagonGame& g, int p) { return p >= 1 && p <= g.playerCount; }

// Owners and soldiers of every region, taken at the start of a movement phase.
struct MovementSnapshot {
    std::array<int, kRegions + 1> owner{};
    std::array<int, kRegions + 1> soldiers{};
};

// A fresh game for `playerCount` players, everyone with 100 money, no region yet.
void startGame(PentagonGame& g, int playerCount);
// Every region neutral with 1-3 soldiers, one draw each in region order.
void placeNeutralGarrisons(PentagonGame& g, Random& rnd);
// Player p takes region n as its base with 10 soldiers, paid with all its money.
void placeBase(PentagonGame& g, int p, int n);
// Clears every region and player record (the human flags stay).
void resetGame(PentagonGame& g);

// --- Movement ---
MovementSnapshot takeSnapshot(PentagonGame& g);  // also sets every incoming to 0
void restoreSnapshot(PentagonGame& g, const MovementSnapshot& s);
// How many a person may send from `source` to `target`: min(soldiers, 99 - incoming).
int maxMove(const PentagonGame& g, int source, int target);
// Sends d soldiers on their way; an emptied source turns neutral at once.
void sendSoldiers(PentagonGame& g, int source, int target, int d);

// --- Battles ---
struct BattleLosses {
    int attacker = 0;
    int defender = 0;
};
// One round: D draws for the attacker's losses, then A draws for the defender's, each a
// kill when 10 r > 7; losses capped at the other side's strength.
BattleLosses battleRound(int attackers, int defenders, Random& rnd);
enum class BattleResult { BothWipedOut, DefenderWins, AttackerWins };
BattleResult resultOf(int attackers, int defenders);
// Round losses taken off the soldiers totals of p and of a defending player.
void takeLosses(PentagonGame& g, int p, int defender, BattleLosses losses);
// Settles region n after its battle with what is left on each side.
BattleResult settleBattle(PentagonGame& g, int p, int n, int attackers, int defenders);
// Soldiers sent into p's own region n join its garrison.
void joinGarrison(PentagonGame& g, int p, int n);
// Regions with no soldiers turn neutral; returns whether region n changed (per region).
std::array<bool, kRegions + 1> cleanUp(PentagonGame& g);
// Region counts of every player; a player with none loses its money. Returns the player
// owning all 100 regions, or 0.
int recount(PentagonGame& g);
// No player owns a region: nobody can ever win.
bool nobodyLeft(const PentagonGame& g);

// --- Economy ---
int regionsOf(const PentagonGame& g, int p);
int armySize(const PentagonGame& g, int p);
inline int incomePerRegion(int regions) { return 100 + (regions - 1); }
inline long long incomeOf(int regions) { return static_cast<long long>(regions) * (99 + regions); }
inline long long wagesOf(long long army) { return army * army; }
// The most that can be hired with this turn's wages still paid, at most 99; -1 when even
// the wages of the present army cannot be paid.
int hireAllowance(long long army, long long money);
// The most a person may hire into a region.
int hireLimit(long long money, int soldiersThere);
// The fewest to dismiss so that the wages can be paid (0 when they can).
int surplusOf(long long army, long long money);
// The income phase of player p: its region count (eliminated with none) and its income.
// Returns the region count.
int collectIncome(PentagonGame& g, int p);
// d soldiers hired into p's region n, paid for.
void hireSoldiers(PentagonGame& g, int p, int n, int d);
// d soldiers dismissed from p's region n; an emptied region turns neutral.
void dismissSoldiers(PentagonGame& g, int p, int n, int d);
// This turn's wages for p's army of `army` soldiers, which p can pay.
void payWages(PentagonGame& g, int p, int army);

}  // namespace tessaro::pentagon
