#pragma once
// Square War rules: two players invest points on a 5 x 5 board; an investment spreads
// influence along its row and column, halving with each step. Pure functions on a plain
// record, shared by the screens and by the computer's trial moves.
#include <array>
#include <vector>

namespace tessaro::square {

constexpr int kSize = 5;
constexpr int kBlueSide = 0, kRedSide = 1;
constexpr int kStartingPoints = 100;

// Influence per player, indexed [row][column] from 1 to 5 (index 0 unused).
using Influence = std::array<std::array<std::array<int, kSize + 1>, kSize + 1>, 2>;

// One move as the history stores it: amount 0 is a pass.
struct Move {
    int row = 0, col = 0, amount = 0;
    bool isPass() const { return amount == 0; }
    int entry() const { return amount * 100 + row * 10 + col; }
    static Move fromEntry(int entry) { return {(entry / 10) % 10, entry % 10, entry / 100}; }
    bool operator==(const Move&) const = default;
};

struct SquareGame {
    Influence influence{};
    std::array<int, 2> pointsLeft{kStartingPoints, kStartingPoints};
    std::array<int, 2> wonSquares{};
    int currentPlayer = kBlueSide;
    int moveNumber = 1;
    // history[i] is the entry of move number i + 1; every move of the game is kept.
    std::vector<int> history;
};

enum class Outcome { BlueWins, RedWins, Draw };

// A fresh game, BLUE to move; RED starts with `redPoints`.
SquareGame newGame(int redPoints = kStartingPoints);

bool onBoard(int row, int col);
// What p must invest on (row, col) to lead there: at least 1.
int minimumInvestment(const SquareGame& g, int p, int row, int col);
// Whether p can afford the minimum investment on (row, col).
bool squareOpen(const SquareGame& g, int p, int row, int col);
bool anySquareOpen(const SquareGame& g, int p);
// A square on the board and an amount from the minimum investment to the points left.
bool isLegal(const SquareGame& g, int p, const Move& move);
// Adds sign x the spread of n points on (row, col) to p's influence: n there, n / 2^d at
// distance d in line, stopping at the first share below 1.
void spread(Influence& influence, int p, int row, int col, int n, int sign);
// Who holds (row, col): 0 BLUE, 1 RED, -1 nobody.
int holder(const Influence& influence, int row, int col);
void countSquares(SquareGame& g);
void invest(SquareGame& g, int p, int row, int col, int n);

// A player with points but no open square anywhere can never move again (the opponent's
// lead only grows), so it passes and counts as out of points.
bool outOfPoints(const SquareGame& g, int p);
// The three end tests, in order: both out of points; BLUE ahead with RED out; RED ahead
// with BLUE out. Reads the won squares as last counted.
bool gameOver(const SquareGame& g);
Outcome result(const SquareGame& g);

// Plays a legal move for the current player, or a pass for one out of points; then
// recounts, and unless the game is over stores the move, hands the turn over and counts
// the move. Returns whether the game is over.
bool playMove(SquareGame& g, const Move& move);

// Removes the last two moves (the opponent's reply, then the mover's own), giving back
// their points; the same player is to move again. Needs move number 3 or more.
void takeBack(SquareGame& g);

}  // namespace tessaro::square
