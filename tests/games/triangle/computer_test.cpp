#include <gtest/gtest.h>

#include <map>

#include "games/triangle/computer.h"

namespace tessaro::triangle {
namespace {

TriangleBoard emptyBoard(int k) {
    TriangleGame g;
    setUp(g, k, Handicap::None);
    return g.board;
}

const std::vector<Cell> kThreeRowBest = {{2, 11}, {3, 10}, {3, 12}};

TEST(TriangleComputerTest, EmptyThreeRowBoardBestCellsAreTheThreeWithThreeNeighbours) {
    const Candidates found = findCandidates(emptyBoard(1), kBlueSide);
    EXPECT_EQ(found.best, kThreeRowBest);
    EXPECT_EQ(found.legalCount, 9);
    // RED looks for the smallest BLUE-minus-RED score: the same three cells.
    EXPECT_EQ(findCandidates(emptyBoard(1), kRedSide).best, kThreeRowBest);
}

// Along one generator's sequence, and as the first choice after each of many seeds (what
// a game started at a given second sees).
TEST(TriangleComputerTest, TiesAreBrokenUniformly) {
    const TriangleBoard board = emptyBoard(1);
    const int draws = 6000;
    for (const bool reseed : {false, true}) {
        SCOPED_TRACE(reseed ? "a fresh seed per choice" : "one sequence");
        Random random(12345);
        std::map<int, int> seen;
        for (int i = 0; i < draws; ++i) {
            if (reseed) random.seed(static_cast<std::uint64_t>(i));
            const auto cell = chooseComputerCell(board, kBlueSide, random);
            ASSERT_TRUE(cell);
            ++seen[encodeCell(*cell)];
        }
        ASSERT_EQ(seen.size(), 3u);
        for (const Cell c : kThreeRowBest) {
            // A third each, within about five standard deviations (sd = 36.5).
            EXPECT_NEAR(seen[encodeCell(c)], draws / 3, 180) << encodeCell(c);
        }
    }
}

TEST(TriangleComputerTest, ScriptedFractionPicksTheExactTie) {
    const TriangleBoard board = emptyBoard(1);
    const std::pair<double, Cell> cases[] = {
        {0.0, {2, 11}}, {0.3333, {2, 11}}, {0.3334, {3, 10}}, {0.6667, {3, 12}}, {0.9999, {3, 12}},
    };
    for (const auto& [u, expected] : cases) {
        Random random;
        random.script({u});
        EXPECT_EQ(chooseComputerCell(board, kBlueSide, random), expected) << u;
        EXPECT_EQ(random.scriptedLeft(), 0u);
    }
}

TEST(TriangleComputerTest, SingleBestCellDrawsNoRandomNumber) {
    // BLUE on (1,11), RED on (3,10): BLUE's one best reply is (3,12).
    TriangleBoard b = emptyBoard(1);
    putStone(b, kBlueSide, {1, 11});
    putStone(b, kRedSide, {3, 10});
    const Candidates found = findCandidates(b, kBlueSide);
    ASSERT_EQ(found.best, (std::vector<Cell>{Cell{3, 12}}));
    Random random;
    random.script({0.5});
    EXPECT_EQ(chooseComputerCell(b, kBlueSide, random), found.best.front());
    EXPECT_EQ(random.scriptedLeft(), 1u);
}

TEST(TriangleComputerTest, PassesOnlyWithoutALegalCell) {
    // BLUE on every up cell: the free cells are all BLUE territory, so RED must pass and
    // BLUE may still fill its own territory.
    TriangleBoard b = emptyBoard(1);
    for (const Cell c : boardCells(3))
        if (isUpCell(c)) putStone(b, kBlueSide, c);
    Random random;
    EXPECT_EQ(findCandidates(b, kRedSide).legalCount, 0);
    EXPECT_FALSE(chooseComputerCell(b, kRedSide, random));
    const auto blue = chooseComputerCell(b, kBlueSide, random);
    ASSERT_TRUE(blue);
    EXPECT_FALSE(isUpCell(*blue));
}

// Computer against computer from every size and handicap: every choice is legal, a pass
// happens only without a legal cell, and the game ends with every cell a stone.
TEST(TriangleComputerTest, RandomGamesNeverChooseAnIllegalCell) {
    for (int seed = 1; seed <= 40; ++seed) {
        const int k = 1 + seed % 5;
        const auto handicap = static_cast<Handicap>(1 + seed % 7);
        TriangleGame g;
        setUp(g, k, handicap);
        Random random(static_cast<std::uint64_t>(seed));
        while (freeCells(g.board) > 0) {
            const int p = playerToMove(g);
            const auto cell = chooseComputerCell(g.board, p, random);
            if (!cell) {
                for (const Cell c : boardCells(g.board.rows)) ASSERT_FALSE(isLegal(g.board, p, c));
                pass(g);
                continue;
            }
            ASSERT_TRUE(isLegal(g.board, p, *cell)) << "seed " << seed << " cell " << encodeCell(*cell);
            place(g, *cell);
        }
        const Totals t = totals(g.board);
        EXPECT_EQ(t.blue + t.red, g.board.cellCount());
    }
}

}  // namespace
}  // namespace tessaro::triangle
