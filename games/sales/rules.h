#pragma once
// Exclusive Sales rules: two players open and enlarge sales offices on a 6 x 6 map of
// states. An office's size is its sales power on its own state and the four orthogonal
// neighbours; the stronger side holds a state, an out-powered office goes bankrupt and its
// loss may bankrupt more offices in turn. Pure functions on plain records; the screen
// follows through display hooks, which are called for the real board only.
#include <array>
#include <optional>

namespace tessaro::sales {

constexpr int kSize = 6;
constexpr int kBluePlayer = 1, kRedPlayer = 2;
constexpr int kMaxLevel = 4;  // an office of size 3

// Cell codes.
constexpr int kNeutral = 0;
constexpr int kBlueMonopoly = 1, kRedMonopoly = 2;
constexpr int kBlueOffice = 3, kRedOffice = 4;

struct SalesCell {
    int code = 0;   // 0 neutral, 1/2 monopoly of BLUE/RED, 3/4 office of BLUE/RED
    int level = 0;  // 0 neutral, 1 monopoly, 2-4 office of size 1-3
    int simCode = 0, simLevel = 0;  // the computer's scratch copy
    int atRisk = 0;
    int rescueBonus = 0, ownNear = 0;  // the computer's tallies for a candidate
    bool operator==(const SalesCell&) const = default;
};

// Indexed [x][y]: x the column from the left, y the row from the top.
using SalesBoard = std::array<std::array<SalesCell, kSize>, kSize>;

// A state on the map.
struct Position {
    int x = 0, y = 0;
    bool operator==(const Position&) const = default;
};

// The latest turn: who moved and where; no state when the mover had no legal one.
struct LastMove {
    int player = 0;
    std::optional<Position> state;
    bool operator==(const LastMove&) const = default;
};

struct SalesGame {
    SalesBoard board{};
    int round = 0;
    int lastRound = 5;
    int showPower = 0;
    // Per player, index 1 BLUE and 2 RED (index 0 unused).
    std::array<int, 3> isHuman{0, 1, 1};
    std::array<int, 3> handicap{};
    std::array<int, 3> typeA{}, typeB{};
    std::array<int, 3> power{};  // working pair of the state being resolved
    std::array<int, 3> count{};
    LastMove lastMove;
    bool operator==(const SalesGame&) const = default;
};

// Which copy of the board a resolution works on.
enum class Layer { Real, Scratch };

// The screen's side of a move on the real board. The default does nothing.
class SalesDisplay {
public:
    virtual ~SalesDisplay() = default;
    virtual void redrawState(const SalesGame&, int /*x*/, int /*y*/) {}
    // Draws (set) or erases the at-risk mark of a state.
    virtual void drawMark(const SalesGame&, int /*x*/, int /*y*/, bool /*set*/) {}
    // The working pair g.power of the state just resolved.
    virtual void showPowers(const SalesGame&, int /*x*/, int /*y*/) {}
    virtual void showCounts(const SalesGame&) {}
};

struct Support {
    int own = 0, other = 0;  // P and Q
    bool operator==(const Support&) const = default;
};

struct Counts {
    int blue = 0, red = 0;
    bool operator==(const Counts&) const = default;
};

// The four directions in the order the rules take them: up, right, down, left.
struct Direction {
    int dx, dy;
};
constexpr std::array<Direction, 4> kUpRightDownLeft{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

inline bool onBoard(int x, int y) { return x >= 0 && x < kSize && y >= 0 && y < kSize; }
inline bool isPlayer(int p) { return p == kBluePlayer || p == kRedPlayer; }
inline int other(int p) { return 3 - p; }
inline int codeOf(const SalesCell& c, Layer layer) { return layer == Layer::Real ? c.code : c.simCode; }
inline int levelOf(const SalesCell& c, Layer layer) { return layer == Layer::Real ? c.level : c.simLevel; }
// Who holds a code: 1 BLUE, 2 RED, 0 nobody.
inline int holderOf(int code) { return code == 0 ? 0 : code % 2 == 1 ? kBluePlayer : kRedPlayer; }
// The size of r's office in a cell, 0 when it holds none of r's.
int officeSize(const SalesCell& c, int r, Layer layer);

// Every cell cleared, round 0, no move yet, both powers and both handicaps 0; the options
// stay.
void newGame(SalesGame& g);

// p may open an office anywhere but in the other's office, and enlarge its own up to size 3.
bool isLegal(const SalesGame& g, int p, int x, int y);
// Whether p has any legal state.
bool hasLegalMove(const SalesGame& g, int p);

// P = ownStart + p's offices around (x, y); Q = the other's offices around it. Reads the
// real board.
Support support(const SalesGame& g, int p, int x, int y, int ownStart);

// The powers of both players in (x, y) on a layer, into g.power.
void computePowers(SalesGame& g, int x, int y, Layer layer);
// Settles (x, y) for the mover p after its powers changed; a bankruptcy cascades.
void resolveState(SalesGame& g, int p, int x, int y, Layer layer, SalesDisplay& display);
// Settles the neighbours of (x, y), up, right, down, left, and then (x, y) itself.
void resolveAround(SalesGame& g, int p, int x, int y, Layer layer, SalesDisplay& display);

// Sets (m = true) or clears the at-risk mark of (x, y) during p's move, spreading the flag
// to the neighbours when m matches whether the mover is a person.
void setAtRisk(SalesGame& g, int p, int x, int y, bool m, SalesDisplay& display);

Counts countStates(const SalesGame& g, Layer layer);

// Plays a legal move of p on the real board, records it as the last move and recounts
// into g.count.
void makeMove(SalesGame& g, int p, int x, int y, SalesDisplay& display);
void makeMove(SalesGame& g, int p, int x, int y);
// p has no legal state and cannot spend its point: records the turn as passed.
void passTurn(SalesGame& g, int p);

enum class Outcome { Draw, BlueWins, RedWins };
Outcome outcome(const SalesGame& g);

}  // namespace tessaro::sales
