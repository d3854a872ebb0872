#pragma once
// No-Angle War rules: an 8 x 8 board whose edges wrap round in both directions, so every
// row, column and diagonal is a ring of eight cells. Pure functions on a plain record.
#include <array>
#include <cstdint>

namespace tessaro::noangle {

constexpr int kSize = 8;
constexpr int kGridSize = 24;
constexpr int kBlueSide = 0, kRedSide = 1;
constexpr int kEmpty = 0, kBlueStone = 1, kRedStone = -1;
// Sixty turns, passes included; the game is over when the turn number reaches 61.
constexpr int kLastTurn = 60;

// The stone a side places: BLUE +1, RED -1.
constexpr int stoneOf(int side) { return 1 - 2 * side; }

struct Cell {
    int row = 0, col = 0;  // 1-8 each
    bool operator==(const Cell&) const = default;
};

// The 64 cells as the history keeps them: cells[row - 1][col - 1].
using Cells = std::array<std::array<std::int8_t, kSize>, kSize>;

struct Board {
    // Nine copies of the board in a 3 x 3 tiling, so a walk of up to seven steps from the
    // central block reads wrapped neighbours directly. Board cell (r, c) is
    // grid[r + 7][c + 7]; moves write only that central block and refreshCopies mirrors it.
    std::array<std::array<std::int8_t, kGridSize>, kGridSize> grid{};
    int side = kBlueSide;  // side to move
    int turn = 1;

    int at(int row, int col) const { return grid[row + 7][col + 7]; }
    bool operator==(const Board&) const = default;
};

// Entry t is the board as it stood when turn t began (entry 0 unused).
using History = std::array<Cells, kLastTurn + 1>;

struct Counts {
    int blue = 0, red = 0;
    bool operator==(const Counts&) const = default;
};

enum class Direction { Up, Down, Right, Left };
enum class Winner { Blue, Red, Draw };

// The four starting stones, BLUE to move, turn 1.
Board newBoard();
void refreshCopies(Board& board);
// How many enemy stones a stone of `side` on (row, col) would turn; 0 when the move is
// illegal (an occupied cell included).
int flipCount(const Board& board, int side, int row, int col);
// Places the stone and turns every bracketed enemy stone. Side and turn are unchanged.
void playMove(Board& board, int side, int row, int col);
Counts countStones(const Board& board);
bool hasMove(const Board& board, int side);
// Shifts every stone one cell; the line pushed off one edge re-enters at the other.
void rotateBoard(Board& board, Direction direction);
Winner winner(int blue, int red);

// Hands the turn to the other side and counts the turn (after a move or a pass).
void endTurn(Board& board);
// Turn 61, or a side without stones.
bool isOver(const Board& board);

Cells cellsOf(const Board& board);
void setCells(Board& board, const Cells& cells);
// Whether there are two turns to take back: from turn 3 on.
bool canTakeBack(const Board& board);
// Puts back the board of two turns ago; the side to move stays. Does nothing before turn 3.
void takeBack(Board& board, const History& history);

// What the game holds between screens: who plays each side, whether a person's legal cells
// are marked, the board and the boards the take-back goes back to.
struct NoAngleGame {
    std::array<bool, 2> computer{};  // by side: BLUE, RED
    bool showLegal = false;
    Board board;
    History history{};
    Cell cell{};  // the cell the last step played (none but for a move)
    bool operator==(const NoAngleGame&) const = default;
};

}  // namespace tessaro::noangle
