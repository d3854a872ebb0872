#include <gtest/gtest.h>

#include <map>

#include "games/square/computer.h"
#include "tests/games/square/positions.h"

namespace tessaro::square {
namespace {

using testing::filled;
using testing::position;

// The trial value the slow way: spread on a copy and count.
std::optional<int> spreadAndCount(const SquareGame& g, int p, int row, int col, int a) {
    if (g.influence[1 - p][row][col] >= g.influence[p][row][col] + a) return std::nullopt;
    SquareGame copy = g;
    spread(copy.influence, p, row, col, a, +1);
    countSquares(copy);
    return copy.wonSquares[p] - copy.wonSquares[1 - p];
}

TEST(SquareComputer, TrialValueIsTheDifferenceAfterTheSpread) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        Random rng(seed);
        SquareGame g = newGame(110);
        for (int move = 0; move < 12 && !outOfPoints(g, g.currentPlayer); ++move) {
            if (playMove(g, testing::randomLegalMove(g, rng))) break;
            for (int p = 0; p < 2; ++p)
                for (int a = 0; a <= 40; ++a) {
                    std::optional<int> best;
                    for (int r = 1; r <= kSize; ++r)
                        for (int c = 1; c <= kSize; ++c) {
                            const auto v = spreadAndCount(g, p, r, c, a);
                            ASSERT_EQ(trialValue(g, p, r, c, a), v) << "seed " << seed << " a " << a;
                            if (v && (!best || *v > *best)) best = v;
                        }
                    ASSERT_EQ(bestValue(g, p, a), best.value_or(kNoSquare));
                }
        }
    }
}

TEST(SquareComputer, PickChoosesUniformlyAmongTheBestInBoardOrder) {
    // 2 points gain five squares on each of the nine inner squares only.
    const SquareGame g = newGame();
    Random rng;
    rng.script({0.0, 0.999, 0.5});
    EXPECT_EQ(pickSquare(g, kBlueSide, 2, rng), (Square{2, 2}));
    EXPECT_EQ(pickSquare(g, kBlueSide, 2, rng), (Square{4, 4}));
    EXPECT_EQ(pickSquare(g, kBlueSide, 2, rng), (Square{3, 3}));
    const SquareGame none = filled(0, 9, {}, 5, 5);
    EXPECT_EQ(bestValue(none, kBlueSide, 5), kNoSquare);
    EXPECT_EQ(pickSquare(none, kBlueSide, 5, rng), std::nullopt);
}

struct Path {
    const char* what;
    SquareGame game;
    std::vector<double> draws;
    Move expected;
};

void expectPaths(const std::vector<Path>& paths) {
    for (const Path& path : paths) {
        Random rng;
        rng.script(path.draws);
        EXPECT_EQ(chooseMove(path.game, rng), path.expected) << path.what;
        EXPECT_EQ(rng.scriptedLeft(), 0u) << path.what << ": every scripted draw taken, no more";
    }
}

TEST(SquareComputer, OpeningMoves) {
    const SquareGame start = newGame();
    expectPaths({
        {"0.3: climb from 1 point, a random square", start, {0.71, 0.0}, {1, 1, 1}},
        {"0.3: climb, last square", start, {0.99, 0.99}, {5, 5, 1}},
        {"then 0.4: 4 in the centre", start, {0.7, 0.61}, {3, 3, 4}},
        {"else 2 on an inner square, row first", start, {0.7, 0.6, 0.0, 0.99}, {2, 4, 2}},
        {"else 2, other draws", start, {0.0, 0.0, 0.5, 0.34}, {3, 3, 2}},
    });
}

TEST(SquareComputer, OpeningFrequencies) {
    const int runs = 20000;
    std::map<int, int> kinds;  // amount -> count
    for (int seed = 1; seed <= runs; ++seed) {
        Random rng(static_cast<std::uint64_t>(seed));
        const Move m = chooseMove(newGame(), rng);
        ++kinds[m.amount];
        if (m.amount == 4) {
            EXPECT_EQ(m, (Move{3, 3, 4}));
        } else if (m.amount == 2) {
            EXPECT_TRUE(m.row >= 2 && m.row <= 4 && m.col >= 2 && m.col <= 4);
        }
    }
    // About 4.5 standard deviations at 20000 runs.
    EXPECT_NEAR(kinds[1] / double(runs), 0.30, 0.015);
    EXPECT_NEAR(kinds[4] / double(runs), 0.28, 0.015);
    EXPECT_NEAR(kinds[2] / double(runs), 0.42, 0.016);
    EXPECT_EQ(kinds.size(), 3u);
}

TEST(SquareComputer, BandRuleWhileClimbing) {
    // BLUE level on points climbs from 1. RED holding k squares makes best(1) = 1 - k
    // (one empty square taken); 2 points then gain enough to stop. A draw exactly at the
    // threshold does not raise. 2 points take five squares where no neighbour is RED's.
    const SquareGame b0 = position({{1, 1, 0, 90}}, 50, 50);
    const SquareGame b1 = position({{1, 1, 0, 90}, {1, 2, 0, 90}}, 50, 50);
    const SquareGame b2 = position({{1, 1, 0, 90}, {1, 2, 0, 90}, {1, 3, 0, 90}}, 50, 50);
    const SquareGame b3 = position({{1, 1, 0, 90}, {1, 2, 0, 90}, {1, 3, 0, 90}, {1, 4, 0, 90}}, 50, 50);
    expectPaths({
        {"best 0, 10r = 6: stay", b0, {0.6, 0.0}, {1, 2, 1}},
        {"best 0, 10r > 6: raise to 2", b0, {0.61, 0.0}, {2, 2, 2}},
        {"best -1, 10r = 3: stay", b1, {0.3, 0.0}, {1, 3, 1}},
        {"best -1, 10r > 3: raise", b1, {0.31, 0.0}, {2, 3, 2}},
        {"best -2, 10r = 2: stay", b2, {0.2, 0.0}, {1, 4, 1}},
        {"best -2, 10r > 2: raise", b2, {0.21, 0.0}, {2, 4, 2}},
        {"best -3: always raise, no draw", b3, {0.0}, {3, 2, 2}},
        {"best above 0: never raise, no draw", position({}, 50, 50), {0.0}, {1, 1, 1}},
    });
}

TEST(SquareComputer, BlueDecisions) {
    // On an empty board: best(1) = 1, best(2) = best(3) = 5, best(4) = best(5) = 9.
    const SquareGame empty15 = position({}, 15, 10);
    const SquareGame empty11 = position({}, 11, 10);
    expectPaths({
        {"behind with 7: climb from 1", position({}, 7, 50), {0.0}, {1, 1, 1}},
        {"behind with 8, 0.3 gives 4: trim-down keeps 4", position({}, 8, 50), {0.71, 0.0}, {3, 3, 4}},
        {"behind with 8, else 2: trim-down keeps 2", position({}, 8, 50), {0.7, 0.0}, {2, 2, 2}},
        {"ahead by 5: trim-back walks to 4", empty15, {0.0}, {3, 3, 4}},
        {"ahead by 1: trim-back tries 0, plays 1", empty11, {0.99}, {5, 5, 1}},
        {"level: climb from 1", position({}, 30, 30), {0.5}, {3, 3, 1}},
    });
}

TEST(SquareComputer, RedDecisions) {
    // BLUE holds every square but (3,3) too strongly to be taken back in line: every
    // amount scores -23, so trim-back walks down to 1 and plays 2.
    const SquareGame early = filled(60, 0, {{3, 3, 0, 0}}, 10, 20, 2);
    const SquareGame move4 = filled(60, 0, {{3, 3, 0, 0}}, 10, 20, 4);
    const SquareGame move8 = filled(60, 0, {{3, 3, 0, 0}}, 10, 20, 8);
    expectPaths({
        {"move 2: straight to trim-back", early, {0.01, 0.0}, {3, 3, 2}},
        {"move 4, 2 + 5r > 4: trim-back", move4, {0.41, 0.0}, {3, 3, 2}},
        {"move 4, 2 + 5r = 4, band 0.9 at 10r = 1: trim-back", move4, {0.4, 0.1, 0.0}, {3, 3, 2}},
        {"move 8, band 0.9 raises: climb past the points, 1 point", move8, {0.99, 0.11, 0.0}, {3, 3, 1}},
        {"not ahead: climb from 1", filled(60, 0, {{3, 3, 0, 0}}, 20, 20, 8), {0.0}, {3, 3, 1}},
    });
}

TEST(SquareComputer, FallBacksNeverLeaveTheBoard) {
    // A climb past the points falls back to the best square for 1 point.
    const SquareGame pastPoints = filled(0, 1, {{5, 5, 0, 0}}, 2, 2);
    // Nothing qualifies below 3 points: the fall-back climb from 1 fails the same way, so
    // the smallest amount that qualifies anywhere is played.
    const SquareGame onlyThree = filled(0, 2, {}, 3, 3);
    // RED at move 2 with a best of -100: trim-back ends on 2 points, which qualify nowhere;
    // the climb from 1 reaches 61 on the way past the points.
    const SquareGame redNowhere = filled(60, 0, {}, 10, 70, 2);
    expectPaths({
        {"climb past the points: 1 point", pastPoints, {0.0}, {5, 5, 1}},
        {"smallest qualifying amount", onlyThree, {0.0}, {1, 1, 3}},
        {"RED trim-back from -100", redNowhere, {0.5, 0.0}, {1, 1, 61}},
        {"no amount qualifies: pass", filled(0, 5, {}, 3, 3), {}, {}},
        {"no points: pass", position({}, 0, 3), {}, {}},
    });
}

TEST(SquareComputer, NeverAnIllegalMove) {
    // Computers against computers and against random movers, with every handicap.
    int moves = 0;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        Random rng(seed), other(seed * 7919);
        SquareGame g = newGame(90 + static_cast<int>(seed % 22));
        const int randomSide = seed % 3 == 0 ? kBlueSide : seed % 3 == 1 ? kRedSide : -1;
        bool over = false;
        while (!over) {
            const int p = g.currentPlayer;
            Move m;
            if (!outOfPoints(g, p)) {
                m = p == randomSide ? testing::randomLegalMove(g, other) : chooseMove(g, rng);
                ASSERT_TRUE(isLegal(g, p, m)) << "seed " << seed << " move " << g.moveNumber << ": "
                                              << m.row << "," << m.col << " x" << m.amount;
                ++moves;
            }
            over = playMove(g, m);
            ASSERT_LT(g.moveNumber, 1000) << "seed " << seed;
        }
    }
    EXPECT_GT(moves, 4000);
}

}  // namespace
}  // namespace tessaro::square
