/*
 * Checks the rules of Square War on a 5 by 5 board: how an invested amount spreads, which squares
 * a player may invest in, who holds a square, when the game ends and how moves are taken back.
 * Some tests start from a position written straight into the influence grids, others play from a
 * new game through playMove, whose return value says whether that move ended the game. The counts
 * in wonSquares are stored in the game, so code that writes influence directly has to call
 * countSquares before it asks for the end or the result.
 */
#include <gtest/gtest.h>

#include <array>

#include "games/square/rules.h"
#include "tests/games/square/positions.h"

namespace tessaro::square {
namespace {

using testing::filled;
using testing::position;
using Grid = std::array<std::array<int, kSize>, kSize>;

// Rows and columns of the game's influence run from 1 to kSize; the copy is shifted to start at 0,
// so it compares directly with the literal grids below.
Grid influenceOf(const SquareGame& g, int p) {
    Grid out{};
    for (int r = 1; r <= kSize; ++r)
        for (int c = 1; c <= kSize; ++c) out[r - 1][c - 1] = g.influence[p][r][c];
    return out;
}

// The amount halves, rounded down, with each step along the row and the column, and diagonal
// squares get nothing: 20 gives 10, 5, 2, 1.
TEST(SquareSpread, CentreAndCornerExamples) {
    struct Case {
        int row, col, n;
        Grid expected;
    };
    // Rows and values left out of a grid are zero.
    const Case cases[] = {
        {3, 3, 20, {{{0, 0, 5, 0, 0}, {0, 0, 10, 0, 0}, {5, 10, 20, 10, 5}, {0, 0, 10, 0, 0}, {0, 0, 5, 0, 0}}}},
        {1, 1, 20, {{{20, 10, 5, 2, 1}, {10, 0, 0, 0, 0}, {5, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {1, 0, 0, 0, 0}}}},
        // The reach by amount: 1 stays put, 2-3 reach one step, 4-7 two, 8-15 three.
        {1, 1, 1, {{{1, 0, 0, 0, 0}}}},
        {1, 1, 3, {{{3, 1, 0, 0, 0}, {1}}}},
        {1, 1, 7, {{{7, 3, 1, 0, 0}, {3}, {1}}}},
        {1, 1, 15, {{{15, 7, 3, 1, 0}, {7}, {3}, {1}}}},
        {5, 2, 16, {{{0, 1}, {0, 2}, {0, 4}, {0, 8}, {8, 16, 8, 4, 2}}}},
    };
    for (const Case& k : cases) {
        SquareGame g = newGame();
        invest(g, kRedSide, k.row, k.col, k.n);
        EXPECT_EQ(influenceOf(g, kRedSide), k.expected) << k.n << " on " << k.row << "," << k.col;
        EXPECT_EQ(influenceOf(g, kBlueSide), Grid{});
        EXPECT_EQ(g.pointsLeft[kRedSide], 100 - k.n);
        // Sign -1 with the same square and amount subtracts the very numbers that were added. Only
        // the influence is passed in, so the points are not refunded here.
        spread(g.influence, kRedSide, k.row, k.col, k.n, -1);
        EXPECT_EQ(influenceOf(g, kRedSide), Grid{}) << "the spread taken back";
    }
}

// The minimum is the opponent's lead plus one, but at least 1: 7 against 3 gives 7 - 3 + 1 = 5,
// while 9 against 2 stays at 1. A square is open when the player's points cover that minimum.
TEST(SquareRules, MinimumInvestmentAndOpenSquares) {
    struct Case {
        int mine, theirs, points, minimum;
        bool open;
    };
    const Case cases[] = {
        {3, 7, 4, 5, false},  // the opponent's 7 against 3 needs 5
        {3, 7, 5, 5, true},
        {0, 0, 1, 1, true},   // empty
        {4, 4, 1, 1, true},   // level
        {9, 2, 1, 1, true},   // already leading
        {0, 30, 30, 31, false},
    };
    for (const Case& k : cases) {
        const SquareGame g = position({{2, 4, k.mine, k.theirs}}, k.points, 50);
        EXPECT_EQ(minimumInvestment(g, kBlueSide, 2, 4), k.minimum) << k.mine << " v " << k.theirs;
        EXPECT_EQ(squareOpen(g, kBlueSide, 2, 4), k.open) << k.mine << " v " << k.theirs;
        EXPECT_EQ(isLegal(g, kBlueSide, {2, 4, k.minimum}), k.open);
        // Where the minimum is 1 this tries an amount of 0, which on a real square is not a legal
        // move.
        EXPECT_FALSE(isLegal(g, kBlueSide, {2, 4, k.minimum - 1}));
    }
    const SquareGame g = newGame();
    // Just past each limit: row 0, column 6, and 101 points when the player has 100.
    EXPECT_FALSE(isLegal(g, kBlueSide, {0, 3, 5}));
    EXPECT_FALSE(isLegal(g, kBlueSide, {3, 6, 5}));
    EXPECT_FALSE(isLegal(g, kBlueSide, {3, 3, 101}));
}

TEST(SquareRules, HoldingNeedsStrictlyMoreInfluence) {
    const SquareGame g = position({{1, 1, 5, 5}, {1, 2, 6, 5}, {1, 3, 0, 1}, {4, 4, 7, 9}}, 10, 10);
    EXPECT_EQ(holder(g.influence, 1, 1), -1);
    EXPECT_EQ(holder(g.influence, 5, 5), -1);
    // BLUE holds (1,2); RED holds (1,3) and (4,4). The level (1,1) counts for nobody, like an
    // empty square.
    EXPECT_EQ(g.wonSquares, (std::array<int, 2>{1, 2}));
}

TEST(SquareRules, MovesTakeSquaresInLineButNeverLowerTheOpponent) {
    SquareGame g = newGame();
    EXPECT_FALSE(playMove(g, {3, 3, 1}));
    EXPECT_EQ(g.wonSquares, (std::array<int, 2>{1, 0})) << "1 point changes only its square";
    EXPECT_EQ(g.currentPlayer, kRedSide);
    EXPECT_EQ(g.moveNumber, 2);
    // RED 8 on (3,4): 8 there, 4 on (3,3) takes BLUE's square along the row.
    EXPECT_FALSE(playMove(g, {3, 4, 8}));
    EXPECT_EQ(g.influence[kBlueSide][3][3], 1);
    EXPECT_EQ(holder(g.influence, 3, 3), kRedSide);
    EXPECT_EQ(g.wonSquares[kBlueSide], 0);
    // An entry is amount * 100 + row * 10 + column, so 8 on (3,4) is 834.
    EXPECT_EQ(g.history, (std::vector<int>{133, 834}));
    EXPECT_EQ(Move::fromEntry(834), (Move{3, 4, 8}));
}

// A player who is out cannot catch up, so the game ends once the other one leads; while the other
// is level or behind, it goes on. The outcome follows the squares held even when the game is not
// over.
TEST(SquareRules, EndTestsInOrder) {
    struct Case {
        const char* what;
        int bluePoints, redPoints, blueSquares, redSquares;
        bool over;
        Outcome outcome;
    };
    const Case cases[] = {
        {"both out, level: a draw", 0, 0, 3, 3, true, Outcome::Draw},
        {"both out, RED ahead", 0, 0, 2, 5, true, Outcome::RedWins},
        {"RED out and BLUE ahead, BLUE still with points", 40, 0, 4, 3, true, Outcome::BlueWins},
        {"RED out and BLUE behind", 40, 0, 3, 4, false, Outcome::RedWins},
        {"RED out, level", 40, 0, 3, 3, false, Outcome::Draw},
        {"BLUE out and RED ahead", 0, 12, 1, 2, true, Outcome::RedWins},
        {"BLUE out and BLUE ahead", 0, 12, 2, 1, false, Outcome::BlueWins},
        {"both with points", 5, 5, 9, 0, false, Outcome::BlueWins},
    };
    for (const Case& k : cases) {
        SquareGame g = position({}, k.bluePoints, k.redPoints);
        // BLUE fills from the top row down and RED from the bottom row up, so with these counts no
        // square gets influence from both.
        for (int i = 0; i < k.blueSquares; ++i) g.influence[kBlueSide][1 + i / 5][1 + i % 5] = 1;
        for (int i = 0; i < k.redSquares; ++i) g.influence[kRedSide][5 - i / 5][1 + i % 5] = 1;
        countSquares(g);
        EXPECT_EQ(gameOver(g), k.over) << k.what;
        EXPECT_EQ(result(g), k.outcome) << k.what;
    }
}

TEST(SquareRules, PlayerWithPointsButNoOpenSquareCountsAsOut) {
    // RED leads every square by 3; BLUE's 2 points open none, and never will again.
    SquareGame g = filled(0, 3, {}, 2, 7);
    EXPECT_FALSE(anySquareOpen(g, kBlueSide));
    EXPECT_TRUE(outOfPoints(g, kBlueSide));
    EXPECT_TRUE(gameOver(g));
    EXPECT_EQ(result(g), Outcome::RedWins);
    // A lead of 3 needs 4 points, so with 4 BLUE has open squares again and is no longer out.
    g.pointsLeft[kBlueSide] = 4;
    EXPECT_FALSE(gameOver(g));
}

TEST(SquareRules, PassesCountAsMovesAndTheHistoryKeepsALongGame) {
    // Both put 1 point at a time on their own corner; RED, with 110, goes on alone after
    // BLUE runs out, and BLUE passes each time.
    SquareGame g = newGame(110);
    bool over = false;
    while (!over) {
        const int p = g.currentPlayer;
        // A default Move is a pass, recorded as 0. With 1 point nothing spreads, so each side
        // holds one corner and the level score keeps the game going after BLUE's last point on
        // move 199.
        over = playMove(g, outOfPoints(g, p) ? Move{} : p == kBlueSide ? Move{1, 1, 1} : Move{5, 5, 1});
    }
    EXPECT_EQ(g.pointsLeft, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(result(g), Outcome::Draw);
    // RED's 110th point is move 220. The move that ends the game neither advances the move number
    // nor enters the history, hence 219 entries.
    EXPECT_EQ(g.moveNumber, 220);
    ASSERT_EQ(g.history.size(), 219u);
    EXPECT_EQ(g.history[0], 111);
    EXPECT_EQ(g.history[1], 155);
    EXPECT_EQ(g.history[200], 0) << "BLUE's pass";
    EXPECT_EQ(g.history[201], 155);
}

TEST(SquareRules, TakeBackRestoresInfluencePointsAndCounts) {
    // Random games; at every move from 3 on, take back and compare with two moves ago.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Random rng(seed);
        SquareGame g = newGame(90 + static_cast<int>(seed % 21));
        std::vector<SquareGame> before{g};
        bool over = false;
        while (!over) {
            const int p = g.currentPlayer;
            const Move m = outOfPoints(g, p) ? Move{} : testing::randomLegalMove(g, rng);
            over = playMove(g, m);
            // Leave before storing the state: the ending move is not in the history, so the
            // take-back check does not apply to it.
            if (over) break;
            before.push_back(g);
            if (g.moveNumber >= 3) {
                // Taking back on a copy lets the game itself play on undisturbed.
                SquareGame back = g;
                takeBack(back);
                // The last element is the current state, so the third from the end is the one two
                // moves earlier; from move 3 on it exists.
                const SquareGame& expected = before[before.size() - 3];
                EXPECT_EQ(back.influence, expected.influence) << "seed " << seed << " move " << g.moveNumber;
                EXPECT_EQ(back.pointsLeft, expected.pointsLeft);
                EXPECT_EQ(back.wonSquares, expected.wonSquares);
                EXPECT_EQ(back.history, expected.history);
                EXPECT_EQ(back.moveNumber, expected.moveNumber);
                EXPECT_EQ(back.currentPlayer, g.currentPlayer);
            }
        }
    }
}

TEST(SquareRules, TakeBackOverAPassRemovesOnlyTheOwnMove) {
    // RED, out of points, holds two squares, so BLUE's 1 point does not end the game.
    SquareGame g = position({{5, 5, 0, 50}, {5, 4, 0, 50}}, 30, 0, 1);
    const SquareGame start = g;
    EXPECT_FALSE(playMove(g, {1, 1, 1}));  // BLUE
    EXPECT_FALSE(playMove(g, {}));         // RED passes
    EXPECT_EQ(g.history, (std::vector<int>{111, 0}));
    // Both entries go, the pass and BLUE's move before it, but the pass has no influence or points
    // to undo. BLUE is to move again.
    takeBack(g);
    EXPECT_EQ(g.influence, start.influence);
    EXPECT_EQ(g.pointsLeft, start.pointsLeft);
    EXPECT_EQ(g.wonSquares, start.wonSquares);
    EXPECT_EQ(g.moveNumber, 1);
    EXPECT_EQ(g.currentPlayer, kBlueSide);
    EXPECT_TRUE(g.history.empty());
    takeBack(g);  // nothing left to take back: unchanged
    EXPECT_EQ(g.moveNumber, 1);
}

}  // namespace
}  // namespace tessaro::square
