/*
 * Keeps a triangular board of signed cell values in which territory follows from the stones alone:
 * a cell's value is recomputed from the stones on its at most three neighbours. A placement runs
 * from place through putStone to the neighbours' update, then into the record. Passes go into the
 * record too, so the move number stays one above its length, and the take-back depends on that.
 * setUp must give the board its size before any cell can be tested or played.
 */
#include "games/triangle/rules.h"

namespace tessaro::triangle {

bool isBoardCell(const TriangleBoard& b, Cell c) {
    return c.row >= 1 && c.row <= b.rows && c.col >= firstColumn(c.row) && c.col <= lastColumn(c.row);
}

// A down cell has its flat side on top, so its vertical neighbour lies in the row above. An up
// cell looks to the row below and has no vertical neighbour on the last row. The row above needs
// no test, because row 1 holds a single up cell.
Neighbours neighbours(const TriangleBoard& b, Cell c) {
    Neighbours n;
    if (c.col > firstColumn(c.row)) n.cell[n.count++] = {c.row, c.col - 1};
    if (c.col < lastColumn(c.row)) n.cell[n.count++] = {c.row, c.col + 1};
    if (!isUpCell(c)) n.cell[n.count++] = {c.row - 1, c.col};
    else if (c.row < b.rows) n.cell[n.count++] = {c.row + 1, c.col};
    return n;
}

std::vector<Cell> boardCells(int rows) {
    std::vector<Cell> cells;
    // Row r holds 2r - 1 cells, which add up to rows squared: 1 + 3 + 5 = 9 for three rows.
    cells.reserve(static_cast<std::size_t>(rows * rows));
    for (int r = 1; r <= rows; ++r)
        for (int c = firstColumn(r); c <= lastColumn(r); ++c) cells.push_back({r, c});
    return cells;
}

std::array<Cell, 3> cornerCells(int n) {
    return {Cell{1, 11}, Cell{n, 12 - n}, Cell{n, 10 + n}};
}

// Same order as cornerCells, so one index pairs a corner with its neighbour. For n = 5 the bottom
// corners are columns 7 and 15, and these cells are columns 8 and 14.
std::array<Cell, 3> cornerTerritoryCells(int n) {
    return {Cell{2, 11}, Cell{n, 13 - n}, Cell{n, 9 + n}};
}

namespace {

// This check and the two after it serve asserts only, which vanish under NDEBUG; the attribute
// prevents an unused-function warning there.
[[maybe_unused]] bool isPlayer(int p) { return p == kBlueSide || p == kRedSide; }
// A size the store holds; 0 is a board not set up yet, with no cells.
[[maybe_unused]] bool storedSize(const TriangleBoard& b) { return b.rows >= 0 && b.rows <= kMaxRows; }
// One record entry for each move number before the current one.
[[maybe_unused]] bool recordComplete(const TriangleGame& g) {
    return g.moveNumber >= 1 && g.moves.size() + 1 == static_cast<std::size_t>(g.moveNumber);
}

struct HandicapPlan {
    int player;
    bool top, bottom;  // the top corner; both bottom corners
};

HandicapPlan planFor(Handicap h) {
    switch (h) {
    case Handicap::RedThree: return {kRedSide, true, true};
    case Handicap::RedTwo: return {kRedSide, false, true};
    case Handicap::RedOne: return {kRedSide, true, false};
    case Handicap::None: return {kBlueSide, false, false};
    case Handicap::BlueOne: return {kBlueSide, true, false};
    case Handicap::BlueTwo: return {kBlueSide, false, true};
    case Handicap::BlueThree: return {kBlueSide, true, true};
    }
    return {kBlueSide, false, false};
}

// Empties the whole store, not just the current rows, so a smaller board set up after a larger one
// finds no old stones outside its edge.
void clearBoard(TriangleBoard& b) {
    for (auto& row : b.value) row.fill(kEmpty);
}

}  // namespace

void setUp(TriangleGame& g, int sizeChoice, Handicap handicap) {
    assert(sizeChoice >= 1 && sizeChoice <= 5);
    assert(handicap >= Handicap::RedThree && handicap <= Handicap::BlueThree);
    g.board.rows = rowCount(sizeChoice);
    clearBoard(g.board);
    g.moves.clear();
    g.moveNumber = 1;
    const HandicapPlan plan = planFor(handicap);
    const auto corners = cornerCells(g.board.rows);
    const auto territory = cornerTerritoryCells(g.board.rows);
    for (int i = 0; i < 3; ++i) {
        // Index 0 is the top corner, 1 and 2 the bottom pair.
        if (i == 0 ? !plan.top : !plan.bottom) continue;
        g.board.at(corners[i]) = ownStone(plan.player);
        // Written directly, but equal to what updateTerritory would give: the corner is the only
        // stone next to this cell. Handicap stones stay out of the record, so a take-back cannot
        // remove them.
        g.board.at(territory[i]) = ownTerritory(plan.player);
    }
}

void clearGame(TriangleGame& g) {
    clearBoard(g.board);
    g.moves.clear();
    g.moveNumber = 1;
}

int playerToMove(const TriangleGame& g) { return g.moveNumber % 2 == 1 ? kBlueSide : kRedSide; }

bool isLegal(const TriangleBoard& b, int player, Cell c) {
    if (!isBoardCell(b, c)) return false;
    const int v = b.at(c);
    return v == kEmpty || v == ownTerritory(player);
}

void updateTerritory(TriangleBoard& b, Cell y) {
    assert(storedSize(b));
    if (!isBoardCell(b, y)) return;
    const int v = b.at(y);
    // Stones are never overwritten here; only empty cells and territory change hands.
    if (v == kBlueStone || v == kRedStone) return;
    int balance = 0;
    const Neighbours n = neighbours(b, y);
    for (int i = 0; i < n.count; ++i) {
        const int s = b.at(n.cell[i]);
        balance += s == kBlueStone ? 1 : s == kRedStone ? -1 : 0;
    }
    // Two blue stones and one red give +1, blue territory; one of each gives 0, and the cell
    // becomes empty even if it was owned before.
    b.at(y) = balance > 0 ? kBlueTerritory : balance < 0 ? kRedTerritory : kEmpty;
}

void reevaluateNeighbours(TriangleBoard& b, Cell c) {
    assert(isBoardCell(b, c));  // a down cell's upper neighbour exists only on the board
    const Neighbours n = neighbours(b, c);
    for (int i = 0; i < n.count; ++i) updateTerritory(b, n.cell[i]);
}

// Visiting the neighbours of every cell reaches every cell, some more than once. Order and repeats
// do not matter, since each result depends on stones only.
void recomputeAll(TriangleBoard& b) {
    assert(storedSize(b));
    for (int r = 1; r <= b.rows; ++r)
        for (int c = firstColumn(r); c <= lastColumn(r); ++c) reevaluateNeighbours(b, {r, c});
}

void putStone(TriangleBoard& b, int player, Cell c) {
    // A stone never goes on a stone: the record would name one cell twice. Whose territory
    // may take it is the callers' test (isLegal).
    assert(isPlayer(player) && isBoardCell(b, c) && b.at(c) != kBlueStone && b.at(c) != kRedStone);
    b.at(c) = ownStone(player);
    reevaluateNeighbours(b, c);
}

void place(TriangleGame& g, Cell c) {
    assert(recordComplete(g));
    // The side comes from the move number, so the stone must go down before the number is raised.
    putStone(g.board, playerToMove(g), c);
    g.moves.push_back(encodeCell(c));
    ++g.moveNumber;
}

void pass(TriangleGame& g) {
    assert(recordComplete(g));
    g.moves.push_back(0);
    ++g.moveNumber;
}

bool undoTwoMoves(TriangleGame& g) {
    assert(recordComplete(g));
    if (g.moveNumber < 3 || g.moves.size() < 2) return false;
    for (int i = 0; i < 2; ++i) {
        const int v = g.moves.back();
        assert(v == 0 || isBoardCell(g.board, decodeCell(v)));
        // A pass has no stone to lift. The territory around a lifted stone is stale until
        // recomputeAll below.
        if (v != 0) g.board.at(decodeCell(v)) = kEmpty;
        g.moves.pop_back();
    }
    g.moveNumber -= 2;
    recomputeAll(g.board);
    return true;
}

Totals totals(const TriangleBoard& b) {
    Totals t;
    for (int r = 1; r <= b.rows; ++r) {
        for (int c = firstColumn(r); c <= lastColumn(r); ++c) {
            const int v = b.value[r][c];
            // The sign gives the side, so a stone (2) and a territory cell (1) each count once.
            if (v > 0) ++t.blue;
            else if (v < 0) ++t.red;
        }
    }
    return t;
}

int freeCells(const TriangleBoard& b) {
    int free = 0;
    for (int r = 1; r <= b.rows; ++r)
        for (int c = firstColumn(r); c <= lastColumn(r); ++c)
            if (b.value[r][c] != kBlueStone && b.value[r][c] != kRedStone) ++free;
    return free;
}

}  // namespace tessaro::triangle
