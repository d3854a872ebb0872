#include <gtest/gtest.h>

#include <map>

#include "tests/games/noangle/boards.h"

namespace tessaro::noangle {
namespace {

using testing::boardOf;

// The four opening cells tie; found column by column they come as (5,3), (6,4), (3,5), (4,6).
TEST(NoAngleComputer, ScriptedFractionPicksAmongTiesInColumnOrder) {
    struct Case { double fraction; Cell expected; };
    for (const Case& c : {Case{0.0, {5, 3}}, Case{0.2499, {5, 3}}, Case{0.25, {6, 4}}, Case{0.5, {3, 5}},
                          Case{0.7499, {3, 5}}, Case{0.75, {4, 6}}, Case{0.9999, {4, 6}}}) {
        Random random;
        random.script({c.fraction});
        const auto cell = chooseComputerCell(newBoard(), kBlueSide, random);
        ASSERT_TRUE(cell);
        EXPECT_EQ(*cell, c.expected) << "fraction " << c.fraction;
        EXPECT_EQ(random.scriptedLeft(), 0u);
    }
}

TEST(NoAngleComputer, SameSeedSameCell) {
    const Board board = testing::playedPosition(11, 20);
    for (std::uint64_t seed : {1u, 7u, 42u}) {
        Random a(seed), b(seed);
        EXPECT_EQ(chooseComputerCell(board, board.side, a), chooseComputerCell(board, board.side, b));
    }
}

TEST(NoAngleComputer, TakesTheUniqueBestCellWithoutADraw) {
    // (1,4) turns three RED stones (two to the left, one to the right); every other legal
    // cell turns fewer.
    const Board board = boardOf({"BRR.RB..", "........", "........", "...R....", "...B....",
                                 "........", "........", "........"});
    Random random;
    random.script({0.99});
    EXPECT_EQ(chooseComputerCell(board, kBlueSide, random), (Cell{1, 4}));
    EXPECT_EQ(random.scriptedLeft(), 1u) << "no fraction is drawn for a single candidate";
}

TEST(NoAngleComputer, PassesWithoutALegalCell) {
    const Board board = boardOf({"BBBBBBBB", "BBBBBBBB", "BBB.BBBB", "BBBBBBBB", "BBBBBBBB",
                                 "BBBBBBBB", "BBBBBBBB", "BBBBBBB."});
    Random random(3);
    EXPECT_EQ(chooseComputerCell(board, kRedSide, random), std::nullopt);
    EXPECT_EQ(chooseComputerCell(board, kBlueSide, random), std::nullopt);
}

TEST(NoAngleComputer, OpeningCellsAreTakenEquallyOften) {
    constexpr int kStarts = 8000;
    std::map<std::pair<int, int>, int> taken;
    for (int seed = 0; seed < kStarts; ++seed) {
        Random random(static_cast<std::uint64_t>(seed) * 7919 + 1);
        const auto cell = chooseComputerCell(newBoard(), kBlueSide, random);
        ASSERT_TRUE(cell);
        ++taken[{cell->row, cell->col}];
    }
    ASSERT_EQ(taken.size(), 4u);
    // Expected 2000 each, standard deviation about 39: five of them either way.
    for (const auto& [cell, n] : taken) EXPECT_NEAR(n, kStarts / 4, 200) << cell.first << "," << cell.second;
}

TEST(NoAngleComputer, RotatedBoardGivesTheSameChoiceUpToTheShift) {
    // Ties are uniform, so a scripted fraction picks the same rank in the rotated scan order;
    // a unique best cell is the same cell shifted.
    const Board board = boardOf({"BRR.RB..", "........", "........", "...R....", "...B....",
                                 "........", "........", "........"});
    Board turned = board;
    rotateBoard(turned, Direction::Right);
    Random random(9);
    EXPECT_EQ(chooseComputerCell(turned, kBlueSide, random), (Cell{1, 5}));
}

}  // namespace
}  // namespace tessaro::noangle
