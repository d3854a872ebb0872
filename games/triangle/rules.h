#pragma once
// Triangle War rules: a triangular board of small triangular cells; an empty cell belongs
// to the side with more stones on the cells sharing an edge with it. Pure functions on
// plain records: no drawing, no input.
#include <array>
#include <cassert>
#include <vector>

namespace tessaro::triangle {

// Cell values.
constexpr int kBlueStone = 2;
constexpr int kRedStone = -2;
constexpr int kBlueTerritory = 1;
constexpr int kRedTerritory = -1;
constexpr int kEmpty = 0;

constexpr int kBlueSide = 0;  // player index of the first side (先手)
constexpr int kRedSide = 1;   // the second side (後手)

// Player p's own stone and territory values, and the opponent's territory.
constexpr int ownStone(int p) { return 2 - 4 * p; }
constexpr int ownTerritory(int p) { return 1 - 2 * p; }
constexpr int opponentTerritory(int p) { return 2 * p - 1; }

// Store size: the 11-row board (columns 1-21) with one spare row and column on every side.
constexpr int kStoreRows = 13;
constexpr int kStoreCols = 23;
constexpr int kMaxRows = 11;

// Cells by (row, column): row r holds columns 12 - r to 10 + r; column 11 is the centre line.
struct Cell {
    int row = 0, col = 0;
    bool operator==(const Cell&) const = default;
};

// A cell as the move record stores it: row x 100 + column; 0 means no cell.
constexpr int encodeCell(Cell c) { return c.row * 100 + c.col; }
constexpr Cell decodeCell(int v) { return {v / 100, v % 100}; }

// Board rows for size choice k (1-5): 3, 5, 7, 9 or 11, and back.
constexpr int rowCount(int k) { return 2 * k + 1; }
constexpr int sizeChoice(int rows) { return (rows - 1) / 2; }
constexpr int firstColumn(int row) { return 12 - row; }
constexpr int lastColumn(int row) { return 10 + row; }
// Apex at the top when row and column have the same parity.
constexpr bool isUpCell(Cell c) { return (c.row + c.col) % 2 == 0; }

struct TriangleBoard {
    int rows = 0;  // n: 3 to 11
    // Entries that are not board cells stay 0.
    std::array<std::array<int, kStoreCols>, kStoreRows> value{};

    int& at(Cell c) {
        assert(inStore(c));
        return value[c.row][c.col];
    }
    int at(Cell c) const {
        assert(inStore(c));
        return value[c.row][c.col];
    }
    // The board's cells and the spare rim around them.
    static constexpr bool inStore(Cell c) {
        return c.row >= 0 && c.row < kStoreRows && c.col >= 0 && c.col < kStoreCols;
    }
    int cellCount() const { return rows * rows; }
    bool operator==(const TriangleBoard&) const = default;
};

struct TriangleGame {
    TriangleBoard board;
    int moveNumber = 1;  // BLUE moves on odd numbers, RED on even ones
    // Entry i is the move numbered i + 1: the cell placed then (encoded), 0 for a pass.
    std::vector<int> moves;
};

bool isBoardCell(const TriangleBoard& b, Cell c);

// The existing neighbours of a cell: left, right, vertical, in that order.
struct Neighbours {
    std::array<Cell, 3> cell{};
    int count = 0;
};
Neighbours neighbours(const TriangleBoard& b, Cell c);

// Every board cell, row 1 to n, each row left to right.
std::vector<Cell> boardCells(int rows);

// Handicap choices 1-7.
enum class Handicap : int {
    RedThree = 1, RedTwo = 2, RedOne = 3, None = 4, BlueOne = 5, BlueTwo = 6, BlueThree = 7,
};

// The three corners (top, bottom-left, bottom-right) and their single neighbours.
std::array<Cell, 3> cornerCells(int rows);
std::array<Cell, 3> cornerTerritoryCells(int rows);

// Clears the board and the record, move 1 with BLUE to move, then places the handicap.
void setUp(TriangleGame& g, int sizeChoice, Handicap handicap);
// After the result: board and record empty (the size is kept).
void clearGame(TriangleGame& g);

int playerToMove(const TriangleGame& g);
// A board cell with no stone that is not the opponent's territory.
bool isLegal(const TriangleBoard& b, int player, Cell c);

// The territory update of one cell: a non-stone cell goes to the side with more stones
// on its neighbours, or becomes empty on a balance.
void updateTerritory(TriangleBoard& b, Cell y);
void reevaluateNeighbours(TriangleBoard& b, Cell c);
void recomputeAll(TriangleBoard& b);
// A stone and its neighbours' update, without touching any record.
void putStone(TriangleBoard& b, int player, Cell c);

// The player to move places on a legal cell: recorded, and the turn passes.
void place(TriangleGame& g, Cell c);
// Records an empty entry; the turn passes.
void pass(TriangleGame& g);
// From move 3 on: removes the stones placed at the last two move numbers, recomputes all
// territory, and goes back two move numbers (the same player moves again). Returns false,
// changing nothing, below move 3.
bool undoTwoMoves(TriangleGame& g);

struct Totals {
    int blue = 0, red = 0;
    bool operator==(const Totals&) const = default;
};
// Stones plus territory of each side.
Totals totals(const TriangleBoard& b);
// Board cells without a stone.
int freeCells(const TriangleBoard& b);

}  // namespace tessaro::triangle
