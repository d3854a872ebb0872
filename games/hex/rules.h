#pragma once
// Hex War rules: the board of 91 hexagonal lands, its geometry and generation, the land
// table, ownership and purchase, and the events and rent of a game turn, as pure functions
// on plain records. Random draws come from the Random passed in, in the order of play.
#include <array>
#include <optional>
#include <vector>

#include "screen/numbers/random.h"

namespace tessaro::hex {

constexpr int kColumns = 11;
constexpr int kCentreColumn = 6;
constexpr int kMaxRows = 11;
constexpr int kLandCount = 91;
constexpr int kMaxPlayers = 6;
constexpr int kMinPlayers = 2;
constexpr int kTypes = 7;
constexpr int kLetters = 9;
constexpr int kCorners = 6;
constexpr int kStartingAssets = 50;
constexpr int kAssetCap = 30000;
constexpr int kMinVictory = 6;
constexpr int kMaxVictory = 60;

// Assets can grow to the cap and fall without bound through the tax.
using Money = long long;

// A land by (column, row); columns 1-11, rows 1 to columnHeight(col).
struct LandRef {
    int col = 0, row = 0;
    bool operator==(const LandRef&) const = default;
    // The stored encoding of the computer's candidate list.
    int code() const { return col * 100 + row; }
};

int columnHeight(int col);
bool onBoard(int col, int row);
// The centre height of a land's hexagon on the canvas.
int centreY(LandRef land);
// Every land in scan order: columns 1 to 11, rows 1 to H within each.
const std::array<LandRef, kLandCount>& allLands();

// Up to six neighbours.
struct Neighbours {
    std::array<LandRef, 6> lands{};
    int count = 0;
    const LandRef* begin() const { return lands.data(); }
    const LandRef* end() const { return lands.data() + count; }
};
Neighbours neighbours(LandRef land);

// Corner k (1-6): top, upper right, lower right, bottom, lower left, upper left.
LandRef corner(int k);
// The corner number of a land, or 0.
int cornerOf(LandRef land);
// Steps to the nearest corner, capped at 4.
int distanceClass(LandRef land);
// The type (1-7) a draw u (0-99) gives on a land of distance class cls.
int typeForDraw(int cls, int u);

constexpr int landPrice(int type) { return 100 * type; }
constexpr int landRent(int type) { return (17 + 3 * type) * type / 2; }
constexpr int typeColour(int type) { return 2 * type; }
constexpr int playerColour(int p) { return (7 - p) * 2 + 1; }
constexpr int defaultVictory(int players) { return 90 / players + 1; }

struct Land {
    int type = 0;    // 1-7
    int letter = 0;  // 1-9: "Ａ" to "Ｉ"
    int owner = 0;   // 0 neutral, else the player
    bool operator==(const Land&) const = default;
};

struct HexBoard {
    // [col][row], 1-based; positions that are not lands stay zero.
    std::array<std::array<Land, kMaxRows + 1>, kColumns + 1> lands{};
    Land& at(LandRef l) { return lands[l.col][l.row]; }
    const Land& at(LandRef l) const { return lands[l.col][l.row]; }
    bool operator==(const HexBoard&) const = default;
};

struct HexPlayer {
    bool computer = false;
    Money assets = 0;
    int lands = 0;
    bool operator==(const HexPlayer&) const = default;
};

// The three optional events, in percent (0: never).
struct EventFrequencies {
    int rebellion = 0, tax = 0, earthquake = 0;
    bool operator==(const EventFrequencies&) const = default;
};

struct HexGame {
    int playerCount = 2;
    int victory = defaultVictory(2);
    EventFrequencies events;
    HexBoard board;
    std::array<HexPlayer, kMaxPlayers + 1> players{};  // 1-based
    int turn = 0;        // game-turn counter; 1 in the first game turn
    int basesTaken = 0;
    bool operator==(const HexGame&) const = default;
};

// The land generation: rows 1 to 11, columns 1 to 11 within each, two draws a land.
HexBoard generateBoard(Random& rng);
// A new game's board and players: the board generated, assets 50, no lands (who is a
// computer is kept).
void setUpGame(HexGame& g, Random& rng);

bool adjacentToPlayer(const HexBoard& b, LandRef land, int p);
bool purchasable(const HexGame& g, LandRef land, int p);
bool anyPurchasable(const HexGame& g, int p);
std::vector<LandRef> purchasableLands(const HexGame& g, int p);
void buy(HexGame& g, LandRef land, int p);
bool hasWon(const HexGame& g, int p);

// Base selection: the order of choosers, and taking a corner.
std::vector<int> baseChoosers(int players);
bool cornerFree(const HexGame& g, int k);
int freeCorners(const HexGame& g);
void takeBase(HexGame& g, int k, int p);

// The event test: floor(RND x 100) + 1 <= frequency.
bool eventHappens(int frequency, Random& rng);

struct Rebellion {
    int type = 0, letter = 0;
};
// The type (rare as type 1 while nobody holds more than one land), then the letter.
Rebellion drawRebellion(const HexGame& g, Random& rng);
// The owned lands of that type and letter, in scan order.
std::vector<LandRef> rebellingLands(const HexGame& g, Rebellion r);
// They become neutral; returns them.
std::vector<LandRef> applyRebellion(HexGame& g, Rebellion r);

enum class Quake { Halving, Loss };
Quake drawQuake(Random& rng);
void applyQuake(HexGame& g, Quake q);
// Everyone pays 10 x lands x lands.
void applyTax(HexGame& g);

struct Harvest {
    bool flood = false;
    int letter = 0;
    int multiplier = 1;  // 0 for a flood, 2-8 for a bumper harvest
};
Harvest drawHarvest(Random& rng);
void collectRent(HexGame& g, const Harvest& h);

// The game can never be won: nobody owns a land (no rent, nothing adjacent), or every land
// is owned, nobody has reached V and no rebellion can free one.
bool stalled(const HexGame& g);

// The end of a game: board, players and turn counter cleared; the frequencies kept.
void clearGame(HexGame& g);

}  // namespace tessaro::hex
