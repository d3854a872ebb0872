// Exclusive Sales computer player: what it may choose, its bonuses and exclusions on exact
// draws, the probabilities of its random exclusions, and RED's plain last move.
#include <gtest/gtest.h>

#include <vector>

#include "games/sales/computer.h"
#include "tests/games/sales/boards.h"

namespace tessaro::sales {
namespace {

using testing::gameFrom;

// Positions reached by random legal play from the empty map.
SalesGame randomPosition(Random& rng, int moves) {
    SalesGame g = gameFrom({". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . ."});
    for (int m = 0; m < moves; ++m) {
        const int p = m % 2 + 1;
        std::vector<Position> legal;
        for (int x = 0; x < kSize; ++x)
            for (int y = 0; y < kSize; ++y)
                if (isLegal(g, p, x, y)) legal.push_back({x, y});
        if (legal.empty()) break;
        const Position at = legal[static_cast<std::size_t>(rng.fraction() * legal.size())];
        makeMove(g, p, at.x, at.y);
        g.board[at.x][at.y].atRisk = rng.fraction() < 0.3;  // flags as either kind of player leaves them
    }
    return g;
}

TEST(SalesComputer, ChoosesOnlyWhatItMay) {
    Random positions(5), rng(17);
    for (int trial = 0; trial < 600; ++trial) {
        SalesGame g = randomPosition(positions, static_cast<int>(positions.fraction() * 50));
        const int p = trial % 2 + 1;
        g.lastRound = 9 + 4 * (trial % 3);
        g.round = 1 + static_cast<int>(positions.fraction() * g.lastRound);
        g.handicap[p] = trial % 9;
        g.typeA[p] = trial % 3;
        g.typeB[p] = (trial / 3) % 3;
        const SalesGame before = g;
        const auto pick = chooseSalesMove(g, p, rng);
        ASSERT_TRUE(pick.has_value());
        const SalesCell& c = before.board[pick->x][pick->y];
        ASSERT_TRUE(isLegal(before, p, pick->x, pick->y)) << trial;
        if (!(p == kRedPlayer && g.round == g.lastRound)) { EXPECT_NE(c.code, other(p)) << "the other's monopoly"; }
        for (int x = 0; x < kSize; ++x)
            for (int y = 0; y < kSize; ++y) {
                EXPECT_EQ(g.board[x][y].code, before.board[x][y].code);
                EXPECT_EQ(g.board[x][y].level, before.board[x][y].level);
                EXPECT_EQ(g.board[x][y].atRisk, before.board[x][y].atRisk);
            }
        // At full strength, away from the last rounds, nothing skips the safety rule.
        if (g.handicap[p] == 0 && g.round < g.lastRound - 1) { EXPECT_TRUE(passesSafety(before, p, *pick)) << trial; }
    }
}

TEST(SalesComputer, SafetyRule) {
    struct Case {
        const char* what;
        testing::Picture board;
        Position pick;
        bool safe;
    } cases[] = {
        {"nothing around", {". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . ."}, {2, 2}, true},
        {"a weak own office behind the other's office",
         {". . . . . .", "b r . b . .", "B1 R1 . B1 b .", "b r . b . .", ". . . . . .", ". . . . . ."}, {2, 2}, false},
        {"the same office strongly supported",
         {"b . . . . .", "B2 b . b . .", "B1 R1 . B1 b .", "B2 b . b . .", "b . . . . .", ". . . . . ."}, {2, 2}, true},
        {"a comfortable lead at the pick itself",
         {". . b . . .", ". b B3 b . .", ". . b . . .", ". . . . . .", ". . . . . .", ". . . . . ."}, {2, 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SalesGame g = gameFrom(c.board);
        EXPECT_EQ(testing::brokenInvariant(g), "");
        EXPECT_EQ(passesSafety(g, kBluePlayer, c.pick), c.safe);
    }
}

// A neutral corner whose two neighbours stay RED's whatever BLUE does there.
const testing::Picture kShutCorner{". r R2 r . .", "r . r . . .", "R2 r . . . .", "r . . . . .", ". . . . . .", ". . . . . ."};

TEST(SalesComputer, ShutInStateExcludedByTheRoundsLeft) {
    // The corner is the first state scored, so the first draw decides: excluded when
    // 20 x draw exceeds the 10 rounds left.
    for (auto [draw, excluded] : {std::pair{0.49, false}, {0.51, true}}) {
        SalesGame g = gameFrom(kShutCorner, 5, 15);
        Random rng(1);
        rng.script({draw});
        EXPECT_EQ(!scoreStates(g, kBluePlayer, rng)[0].has_value(), excluded) << draw;
    }
    // By seeds: the chance is 1 - 10/20; with 20 or more rounds left it never happens.
    for (auto [round, chance] : {std::pair{5, 0.5}, {12, 0.85}, {1, 0.0}}) {
        int count = 0;
        const int trials = 4000;
        for (int seed = 0; seed < trials; ++seed) {
            SalesGame g = gameFrom(kShutCorner, round, round == 1 ? 21 : 15);
            Random rng(static_cast<std::uint64_t>(seed));
            count += !scoreStates(g, kBluePlayer, rng)[0].has_value();
        }
        EXPECT_NEAR(count / static_cast<double>(trials), chance, 0.03) << "round " << round;
    }
}

TEST(SalesComputer, RescueBonusForATiedAtRiskOffice) {
    // BLUE's office at (2,2) stands tied against RED's at (3,2); the candidate (2,1) next
    // to it breaks the tie. With 10 rounds left and full strength the bonus is
    // INT((10 x 2 - 0) / 2) = 10, doubled with the score.
    const testing::Picture board{". . . . . .", ". . b r . .", ". b B1 R1 r .", ". . b r . .", ". . . . . .", ". . . . . ."};
    auto scoreOf = [&](int flag) {
        SalesGame g = gameFrom(board, 5, 15);
        g.board[2][2].atRisk = flag;
        Random rng(3);
        return scoreStates(g, kBluePlayer, rng)[2 + 6 * 1];
    };
    ASSERT_TRUE(scoreOf(0).has_value());
    EXPECT_EQ(*scoreOf(1) - *scoreOf(0), 20);

    // Enlarging the tied office itself: +2 when 30 x draw exceeds 10, else +3; that draw
    // is the first of the candidate (0,0), the first state scored.
    const testing::Picture corner{"B1 R1 r . . .", "b r . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . ."};
    auto cornerScore = [&](double draw) {
        SalesGame g = gameFrom(corner, 5, 15);
        g.board[0][0].atRisk = 1;
        Random rng(3);
        rng.script({draw});
        return scoreStates(g, kBluePlayer, rng)[0];
    };
    EXPECT_EQ(*cornerScore(0.33) - *cornerScore(0.34), 2 * (15 - 10));
}

TEST(SalesComputer, RedsLastMoveIsPlainDifferencePlusNoise) {
    // A new RED office would stand in BLUE's monopolies around BLUE's office of size 1
    // but fall in those around the one of size 2. On RED's last move only the first becomes a candidate, and every candidate
    // takes exactly one draw, the noise.
    const testing::Picture board{". b . . . .", "b B1 b . . .", ". b . . . .", ". . . . b .", ". . . b B2 b", ". . . . b ."};
    auto scores = [&](int round, Random& rng) {
        SalesGame g = gameFrom(board, round, 9);
        return scoreStates(g, kRedPlayer, rng);
    };
    Random rng(1);
    const Scores last = scores(9, rng);
    EXPECT_TRUE(last[1].has_value());
    EXPECT_FALSE(last[4 + 6 * 3].has_value()) << "RED's office there would fall at once";
    EXPECT_FALSE(last[1 + 6 * 1].has_value()) << "BLUE's office is never a candidate";
    int candidates = 0;
    for (const auto& s : last) candidates += s.has_value();
    EXPECT_EQ(candidates, 36 - 2 - 4);
    Random counted(1);
    counted.script(std::vector<double>(60, 0.5));
    scores(9, counted);
    EXPECT_EQ(60 - static_cast<int>(counted.scriptedLeft()), candidates);

    Random early(1);
    EXPECT_FALSE(scores(8, early)[1].has_value()) << "before the last move BLUE's monopolies are out";
    // BLUE's last move is not special.
    SalesGame g = gameFrom({". r . . . .", "r R1 r . . .", ". r . . . .", ". . . . . .", ". . . . . .", ". . . . . ."}, 9, 9);
    Random blue(1);
    EXPECT_FALSE(scoreStates(g, kBluePlayer, blue)[1].has_value());
}

// Two candidates: (0,0) scores best but would leave BLUE's office at (2,0) weak behind
// RED's at (1,0); (5,5) is safe. At full strength the best pick is rejected again and
// again while the spread widens, until the safe one ties or beats it.
TEST(SalesComputer, RejectedBestPickWidensTheSpreadUntilAnotherWins) {
    const testing::Picture board{". R1 B3 R1 r r", "r r r r r r", "B3 B3 B3 B3 B3 B3", "B3 B3 B3 B3 B3 B3",
                                 "B3 B3 B3 B3 B3 B3", "B3 B3 B3 B3 B3 ."};
    SalesGame g = gameFrom(board, 5, 37);
    Random first(1);
    const Scores scores = scoreStates(g, kBluePlayer, first);
    for (int n = 0; n < kSize * kSize; ++n) EXPECT_EQ(scores[n].has_value(), n == 0 || n == 35) << n;
    ASSERT_TRUE(scores[0] && scores[35]);
    EXPECT_GT(*scores[0], *scores[35]);
    EXPECT_GT(*scores[35], -40);
    EXPECT_FALSE(passesSafety(g, kBluePlayer, {0, 0}));
    EXPECT_TRUE(passesSafety(g, kBluePlayer, {5, 5}));
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        Random rng(seed);
        EXPECT_EQ(chooseSalesMove(g, kBluePlayer, rng), (Position{5, 5})) << seed;
    }
    // A weak computer skips the check with probability 8/10 and so mostly plays (0,0).
    g.handicap[kBluePlayer] = 8;
    int best = 0;
    for (std::uint64_t seed = 0; seed < 2000; ++seed) {
        Random rng(seed);
        best += chooseSalesMove(g, kBluePlayer, rng) == Position{0, 0};
    }
    EXPECT_GT(best, 1600) << best;
}

TEST(SalesComputer, TrailingFarBehindStillMoves) {
    // RED holds everything but one state: every BLUE score is far below -40.
    const testing::Picture board{"R3 R3 R3 R3 R3 R3", "R3 R3 R3 R3 R3 R3", "R3 R3 R3 R3 R3 R3", "R3 R3 R3 R3 R3 R3",
                                 "R3 R3 R3 R3 R3 R3", "R3 R3 R3 R3 R3 ."};
    SalesGame g = gameFrom(board, 3, 9);
    Random rng(4);
    const auto pick = chooseSalesMove(g, kBluePlayer, rng);
    ASSERT_TRUE(pick.has_value());
    EXPECT_EQ(*pick, (Position{5, 5}));
    g.board[5][5] = testing::cellFrom("R1");
    EXPECT_FALSE(chooseSalesMove(g, kBluePlayer, rng).has_value()) << "no legal state at all";

    // BLUE's last move with nothing left: the neutral corner is shut in and so excluded, the
    // rest is RED's. The fallback still keeps out of RED's monopolies, although a new office
    // at (1,0) would look better on trial (it takes the corner) and yet be lost at once.
    const testing::Picture wiped{". r R2 r R1 r",   "r R1 r R1 r R1", "R2 r R1 r R1 r",
                                 "r R1 r R1 r R1", "R1 r R1 r R1 r", "r R1 r R1 r R1"};
    SalesGame last = gameFrom(wiped, 9, 9);
    ASSERT_EQ(testing::brokenInvariant(last), "");
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        Random each(seed);
        EXPECT_EQ(chooseSalesMove(last, kBluePlayer, each), (Position{0, 0})) << seed;
    }
    // With the corner RED's too, a state where the office stands beats one where it falls.
    last.board[0][0] = testing::cellFrom("r");
    last.board[1][0] = testing::cellFrom("R1");
    ASSERT_EQ(testing::brokenInvariant(last), "");
    Random again(2);
    const auto stand = chooseSalesMove(last, kBluePlayer, again);
    ASSERT_TRUE(stand.has_value());
    const Support s = support(last, kBluePlayer, stand->x, stand->y, 1);
    EXPECT_GE(s.own, s.other) << stand->x << "," << stand->y;
}

}  // namespace
}  // namespace tessaro::sales
