/*
 * Keeps an eight-by-eight board whose edges join, as the centre of a larger grid whose margins
 * repeat it, so that scans can run straight past an edge. Moves, view shifts and take-backs write
 * the central cells and then call refreshCopies, since flipCount and hasMove read the margins too.
 * A turn is a playMove or a pass, closed by endTurn; the caller records the cells in the history
 * before either, and takeBack relies on that.
 */
#include "games/noangle/rules.h"

#include <cassert>

namespace tessaro::noangle {

namespace {

// (row step, column step), in the order the runs are scanned.
constexpr int kSteps[8][2] = {
    {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1},
};

constexpr int kOffset = 7;  // board row r is grid row r + 7

// The enemy stones bracketed from (row, col) along one direction: the run up to the first
// own stone, or 0 when an empty cell comes first or the seven other cells of the ring are
// all enemies (nothing closes the run before it meets the starting cell again).
int runLength(const Board& board, int own, int row, int col, int dr, int dc) {
    const int i = row + kOffset, j = col + kOffset;
    // Seven steps from a board cell stay within grid indexes 1 to 22, so the margins must be
    // current. An own stone at k = 4 closes a run of 3; one at k = 1 gives 0.
    for (int k = 1; k < kSize; ++k) {
        const int v = board.grid[i + k * dr][j + k * dc];
        if (v == own) return k - 1;
        if (v != -own) return 0;
    }
    return 0;
}

// Brings a coordinate that ran off the board back to 1-8: 9 becomes 1 and 0 becomes 8. The inner +
// kSize is needed because % keeps a negative sign.
int wrap(int v) { return ((v - 1) % kSize + kSize) % kSize + 1; }

// What the asserts check.
[[maybe_unused]] bool isSide(int side) { return side == kBlueSide || side == kRedSide; }
[[maybe_unused]] bool isOnBoard(int row, int col) { return row >= 1 && row <= kSize && col >= 1 && col <= kSize; }
// Every cell is empty or holds a stone.
[[maybe_unused]] bool holdsOnlyStones(const Cells& cells) {
    for (const auto& row : cells)
        for (const auto v : row)
            if (v != kEmpty && v != kBlueStone && v != kRedStone) return false;
    return true;
}

}  // namespace

Board newBoard() {
    Board board;
    board.grid[4 + kOffset][4 + kOffset] = kBlueStone;
    board.grid[5 + kOffset][5 + kOffset] = kBlueStone;
    board.grid[4 + kOffset][5 + kOffset] = kRedStone;
    board.grid[5 + kOffset][4 + kOffset] = kRedStone;
    refreshCopies(board);
    return board;
}

// Works in place because a central index maps to itself (8 % 8 + 8 = 8), so no source cell
// changes; index 7 copies 15 and 16 copies 8.
void refreshCopies(Board& board) {
    assert(holdsOnlyStones(cellsOf(board)));
    for (int i = 0; i < kGridSize; ++i) {
        const auto& source = board.grid[i % kSize + kSize];
        for (int j = 0; j < kGridSize; ++j) board.grid[i][j] = source[j % kSize + kSize];
    }
}

int flipCount(const Board& board, int side, int row, int col) {
    assert(isSide(side) && isOnBoard(row, col));
    if (board.at(row, col) != kEmpty) return 0;
    const int own = stoneOf(side);
    int total = 0;
    for (const auto& s : kSteps) total += runLength(board, own, row, col, s[0], s[1]);
    return total;
}

void playMove(Board& board, int side, int row, int col) {
    assert(isSide(side) && isOnBoard(row, col));
    assert(flipCount(board, side, row, col) > 0 && "only a legal cell is played");
    const int own = stoneOf(side);
    int runs[8];
    // All runs are measured before any stone changes, since two diagonals can meet: from (4, 4)
    // both downward ones reach (8, 8) at step 4, and a stone turned there would end the later run
    // early.
    for (int d = 0; d < 8; ++d) runs[d] = runLength(board, own, row, col, kSteps[d][0], kSteps[d][1]);
    board.grid[row + kOffset][col + kOffset] = static_cast<std::int8_t>(own);
    for (int d = 0; d < 8; ++d) {
        for (int k = 1; k <= runs[d]; ++k) {
            const int r = wrap(row + k * kSteps[d][0]), c = wrap(col + k * kSteps[d][1]);
            board.grid[r + kOffset][c + kOffset] = static_cast<std::int8_t>(own);
        }
    }
    refreshCopies(board);
}

Counts countStones(const Board& board) {
    Counts n;
    for (int r = 1; r <= kSize; ++r) {
        for (int c = 1; c <= kSize; ++c) {
            const int v = board.at(r, c);
            n.blue += v == kBlueStone;
            n.red += v == kRedStone;
        }
    }
    return n;
}

bool hasMove(const Board& board, int side) {
    for (int r = 1; r <= kSize; ++r)
        for (int c = 1; c <= kSize; ++c)
            if (flipCount(board, side, r, c) > 0) return true;
    return false;
}

void rotateBoard(Board& board, Direction direction) {
    assert(direction == Direction::Up || direction == Direction::Down || direction == Direction::Right ||
           direction == Direction::Left);
    Cells before = cellsOf(board);
    Cells after{};
    // (dr, dc): where the stone of cell (r, c) goes.
    const int dr = direction == Direction::Up ? -1 : direction == Direction::Down ? 1 : 0;
    const int dc = direction == Direction::Left ? -1 : direction == Direction::Right ? 1 : 0;
    // Adding kSize keeps the index from going negative: row 0 moved up lands on (0 - 1 + 8) % 8 =
    // 7.
    for (int r = 0; r < kSize; ++r)
        for (int c = 0; c < kSize; ++c)
            after[(r + dr + kSize) % kSize][(c + dc + kSize) % kSize] = before[r][c];
    setCells(board, after);
}

Winner winner(int blue, int red) {
    if (red > blue) return Winner::Red;
    if (blue > red) return Winner::Blue;
    return Winner::Draw;
}

void endTurn(Board& board) {
    assert(isSide(board.side) && board.turn >= 1 && board.turn <= kLastTurn && "no turn is played after the last");
    // Needs the two side numbers to add up to 1.
    board.side = 1 - board.side;
    ++board.turn;
}

bool isOver(const Board& board) {
    if (board.turn > kLastTurn) return true;
    const Counts n = countStones(board);
    return n.blue == 0 || n.red == 0;
}

Cells cellsOf(const Board& board) {
    Cells cells{};
    for (int r = 0; r < kSize; ++r)
        for (int c = 0; c < kSize; ++c) cells[r][c] = board.grid[r + 1 + kOffset][c + 1 + kOffset];
    return cells;
}

void setCells(Board& board, const Cells& cells) {
    assert(holdsOnlyStones(cells));
    for (int r = 0; r < kSize; ++r)
        for (int c = 0; c < kSize; ++c) board.grid[r + 1 + kOffset][c + 1 + kOffset] = cells[r][c];
    refreshCopies(board);
}

bool canTakeBack(const Board& board) { return board.turn >= 3; }

void takeBack(Board& board, const History& history) {
    assert(board.turn >= 1 && board.turn <= kLastTurn + 1);
    if (!canTakeBack(board)) return;
    // Two turns back the same side is to move, so side stays. From turn 5 the board returns to the
    // cells recorded just before turn 3 was played, which also undoes later view shifts.
    board.turn -= 2;
    setCells(board, history[board.turn]);
}

}  // namespace tessaro::noangle
