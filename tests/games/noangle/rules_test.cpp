/*
 * Checks the board rules without any screen: legal moves and flips, wrap-around at the edges,
 * shifting the board, the end of the game and taking back turns. Positions are built from
 * eight-string pictures, from the starting board or by seeded play, then passed to the rule
 * functions and compared as pictures, stone counts or whole grids. The grid holds repeated copies
 * of the 8 by 8 board, so tests that change a board also check that its copies still agree. Each
 * test builds its own boards, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include "tests/games/noangle/boards.h"

namespace tessaro::noangle {
namespace {

using testing::boardOf;
using testing::pictureOf;
using testing::Picture;

// Every grid cell equals the board cell it mirrors.
void expectCopiesAgree(const Board& board) {
    // Grid indices start at 0 and board cells at 1, so grid rows 0 and 8 both mirror board row 1.
    // A failed ASSERT here leaves this helper but not the test that called it.
    for (int i = 0; i < kGridSize; ++i)
        for (int j = 0; j < kGridSize; ++j)
            ASSERT_EQ(board.grid[i][j], board.at(i % kSize + 1, j % kSize + 1)) << "grid " << i << "," << j;
}

TEST(NoAngleRules, StartingPositionHasFourLegalCellsEachTurningOne) {
    const Board board = newBoard();
    EXPECT_EQ(board.side, kBlueSide);
    EXPECT_EQ(board.turn, 1);
    EXPECT_EQ(countStones(board), (Counts{2, 2}));
    expectCopiesAgree(board);
    struct Expected { int side; std::array<Cell, 4> cells; };
    // Blue at 3,5 turns the red stone at 4,5 because blue holds 5,5. Red's cells are checked on
    // the same board although blue is to move, since flipCount takes the side as an argument.
    for (const Expected& e : {Expected{kBlueSide, {{{3, 5}, {4, 6}, {5, 3}, {6, 4}}}},
                              Expected{kRedSide, {{{3, 4}, {4, 3}, {5, 6}, {6, 5}}}}}) {
        // The scan covers the whole board, so the four occupied cells must also give 0.
        for (int r = 1; r <= kSize; ++r) {
            for (int c = 1; c <= kSize; ++c) {
                const bool legal = std::find(e.cells.begin(), e.cells.end(), Cell{r, c}) != e.cells.end();
                EXPECT_EQ(flipCount(board, e.side, r, c), legal ? 1 : 0) << "side " << e.side << " at " << r << "," << c;
            }
        }
    }
}

// One move on a drawn position, where B is blue, R is red and a dot is empty; flips excludes the
// placed stone.
struct MoveCase {
    const char* name;
    Picture before;
    int side;
    Cell cell;
    int flips;
    Picture after;  // unused when flips is 0
};

// Lines run on past the edge. In the first case the stone at column 4 turns columns 3 and 2 to the
// left, then columns 5 to 8 to the right, where the run is closed by the blue stone at column 1: 2
// + 4 = 6. With seven enemies the walk comes back to the empty starting cell without meeting an
// own stone, so nothing turns.
const MoveCase kMoveCases[] = {
    {"both ways round a row",
     {"BRR.RRRR", "........", "........", "........", "........", "........", "........", "........"},
     kBlueSide, {1, 4}, 6,
     {"BBBBBBBB", "........", "........", "........", "........", "........", "........", "........"}},
    {"seven enemies in a row turn nothing",
     {"RRR.RRRR", "........", "........", "........", "........", "........", "........", "........"},
     kBlueSide, {1, 4}, 0, {}},
    {"seven enemies in a column turn nothing",
     {"..B.....", "..B.....", "..B.....", "........", "..B.....", "..B.....", "..B.....", "..B....."},
     kRedSide, {4, 3}, 0, {}},
    {"down from row 8 across the edge",
     {"..R.....", "..R.....", "..B.....", "........", "........", "........", "........", "........"},
     kBlueSide, {8, 3}, 2,
     {"..B.....", "..B.....", "..B.....", "........", "........", "........", "........", "..B....."}},
    {"diagonally across the corner",
     {"R.......", ".B......", "........", "........", "........", "........", "........", ".......R"},
     kBlueSide, {7, 7}, 2,
     {"B.......", ".B......", "........", "........", "........", "........", "......B.", ".......B"}},
    {"a run ended by an empty cell",
     {".RR.....", "........", "........", "........", "........", "........", "........", "........"},
     kBlueSide, {1, 1}, 0, {}},
    {"five directions at once, one of them across the edge",
     {"........", "..R.....", "...B....", "RRBB.BBB", "...B....", "..R.....", "........", "........"},
     kRedSide, {4, 5}, 7,
     {"........", "..R.....", "...R....", "RRRRRRRR", "...R....", "..R.....", "........", "........"}},
};

TEST(NoAngleRules, FlipCountAndPlayMove) {
    for (const MoveCase& m : kMoveCases) {
        SCOPED_TRACE(m.name);
        Board board = boardOf(m.before);
        EXPECT_EQ(flipCount(board, m.side, m.cell.row, m.cell.col), m.flips);
        // Cases without flips have an empty after picture and are never played.
        if (m.flips == 0) continue;
        const Counts before = countStones(board);
        playMove(board, m.side, m.cell.row, m.cell.col);
        EXPECT_EQ(pictureOf(board), pictureOf(m.after));
        const Counts after = countStones(board);
        const int gained = m.side == kBlueSide ? after.blue - before.blue : after.red - before.red;
        // The placed stone counts too: in the first case blue goes from 1 stone to 8, a gain of 6
        // + 1.
        EXPECT_EQ(gained, m.flips + 1);
        expectCopiesAgree(board);
    }
}

TEST(NoAngleRules, OccupiedCellsAndMissingMoves) {
    const Board start = newBoard();
    EXPECT_EQ(flipCount(start, kBlueSide, 4, 4), 0);  // occupied
    EXPECT_TRUE(hasMove(start, kBlueSide));
    EXPECT_TRUE(hasMove(start, kRedSide));
    // Only one colour left: nothing can be bracketed by either side.
    const Board blueOnly = boardOf({"BBBBBBBB", "BBBBBBBB", "BBB.BBBB", "BBBBBBBB", "BBBBBBBB",
                                    "BBBBBBBB", "BBBBBBBB", "BBBBBBB."});
    EXPECT_FALSE(hasMove(blueOnly, kBlueSide));
    EXPECT_FALSE(hasMove(blueOnly, kRedSide));
    EXPECT_EQ(countStones(blueOnly), (Counts{62, 0}));
    // Two cells are still empty, so the game can be over without a full board.
    EXPECT_TRUE(isOver(blueOnly));
}

TEST(NoAngleRules, RotationKeepsThePosition) {
    struct Shift { Direction direction, back; int dr, dc; };
    const Shift shifts[] = {{Direction::Up, Direction::Down, -1, 0}, {Direction::Down, Direction::Up, 1, 0},
                            {Direction::Right, Direction::Left, 0, 1}, {Direction::Left, Direction::Right, 0, -1}};
    // Brings a coordinate one step off the board back into 1 to 8: 0 gives 7 % 8 + 1 = 8, and 9
    // gives 16 % 8 + 1 = 1.
    auto wrap = [](int v) { return (v + kSize - 1) % kSize + 1; };
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        const Board board = testing::playedPosition(seed, 25);
        for (const Shift& s : shifts) {
            Board turned = board;
            rotateBoard(turned, s.direction);
            expectCopiesAgree(turned);
            EXPECT_EQ(countStones(turned), countStones(board));
            for (int r = 1; r <= kSize; ++r) {
                for (int c = 1; c <= kSize; ++c) {
                    const int r2 = wrap(r + s.dr), c2 = wrap(c + s.dc);
                    // Each stone moves one step, and the flips available at a cell move with it
                    // for both sides, so a shift changes no move's value.
                    ASSERT_EQ(turned.at(r2, c2), board.at(r, c));
                    for (int side : {kBlueSide, kRedSide})
                        ASSERT_EQ(flipCount(turned, side, r2, c2), flipCount(board, side, r, c));
                }
            }
            rotateBoard(turned, s.back);
            EXPECT_EQ(turned.grid, board.grid);
            // The opposite shift has just restored the board, so these seven shifts and the one
            // after them make a full circle of eight.
            for (int i = 1; i < kSize; ++i) rotateBoard(turned, s.direction);
            rotateBoard(turned, s.direction);
            EXPECT_EQ(turned.grid, board.grid) << "eight shifts go round once";
        }
    }
    // Row 1 leaves at the top and comes back as row 8.
    Board edge = boardOf({"..B.....", "........", "........", "........", "........", "........", "........", "R......."});
    rotateBoard(edge, Direction::Up);
    EXPECT_EQ(pictureOf(edge), pictureOf(Picture{"........", "........", "........", "........", "........", "........",
                                          "R.......", "..B....."}));
}

TEST(NoAngleRules, EndOfGameAndWinner) {
    struct Case { int blue, red; Winner expected; };
    // The totals need not reach 64, because a game can end with empty cells; the larger count wins
    // even then.
    for (const Case& c : {Case{33, 31, Winner::Blue}, Case{10, 40, Winner::Red}, Case{30, 30, Winner::Draw},
                          Case{0, 5, Winner::Red}})
        EXPECT_EQ(winner(c.blue, c.red), c.expected) << c.blue << ":" << c.red;

    Board board = newBoard();
    board.turn = kLastTurn;
    // The last turn itself can still be played; the game ends once endTurn has moved past it.
    EXPECT_FALSE(isOver(board));
    endTurn(board);
    EXPECT_EQ(board.turn, 61);
    // The side passes from blue to red whatever the turn number is; in normal play odd turns such
    // as 61 belong to blue.
    EXPECT_EQ(board.side, kRedSide);
    EXPECT_TRUE(isOver(board)) << "turn 61 ends the game with cells still empty";
}

TEST(NoAngleRules, TakeBackRestoresTwoTurnsEarlierAndKeepsTheSide) {
    History history{};
    Board board = newBoard();
    Random random(5);
    for (int turn = 1; turn <= 4; ++turn) {
        // Saved before the move, so history[t] is the board that turn t starts from, and
        // history[3] holds the result of turns 1 and 2.
        history[board.turn] = cellsOf(board);
        if (turn != 3) {  // turn 3 is a pass: its board is also the board of turn 4
            const auto cell = chooseComputerCell(board, board.side, random);
            // The cell is dereferenced below, so the test must stop here if no move was found.
            ASSERT_TRUE(cell);
            playMove(board, board.side, cell->row, cell->col);
        }
        endTurn(board);
    }
    ASSERT_EQ(board.turn, 5);
    takeBack(board, history);
    EXPECT_EQ(board.turn, 3);
    // Going back two turns, from 5 to 3, returns to the same player, so the side stays blue.
    EXPECT_EQ(board.side, kBlueSide);
    EXPECT_EQ(cellsOf(board), history[3]);
    // The history entry is compared as cells, so the grid's copies need their own check after the
    // restore.
    expectCopiesAgree(board);
    takeBack(board, history);
    EXPECT_EQ(board.turn, 1);
    EXPECT_EQ(board.grid, newBoard().grid);
    takeBack(board, history);
    EXPECT_EQ(board.turn, 1) << "nothing to take back before turn 3";
}

}  // namespace
}  // namespace tessaro::noangle
