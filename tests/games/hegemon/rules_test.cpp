/*
 * Checks the rules of a game in which four powers dispute ten places with ten numbered armies, by
 * calling the rule functions directly, without screen or clicks. The tests share no state: a game
 * comes from basicGame, or from simulate for the short games, then is given strengths or prestige
 * by hand and passed to the function under test. The early tests cover building armies from a
 * budget of 55, the middle ones how a round is decided and undecided places are fought again, the
 * last ones the end of the game, the winner and the draw of a place. Places, powers and armies
 * count from 1, so element 0 of their arrays is padding.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/games/hegemon/games.h"

namespace tessaro::hegemon {
namespace {

using testing::basicGame;
using testing::sendStrengths;

TEST(HegemonRules, PlacesPowersAndDefaultArmies) {
    const int values[] = {0, 90, 80, 70, 60, 50, 40, 30, 20, 10, -100};
    for (int s = 1; s <= kPlaces; ++s) EXPECT_EQ(placeValue(s), values[s]) << placeName(s);
    EXPECT_EQ(powerColour(1), 7);
    EXPECT_EQ(powerColour(2), 5);
    EXPECT_EQ(powerColour(3), 9);
    EXPECT_EQ(powerColour(4), 3);
    HegemonGame g = basicGame();
    for (int p = 1; p <= kPowers; ++p) {
        EXPECT_EQ(g.powers[p].topArmy, 10);
        for (int k = 1; k <= kArmies; ++k) {
            EXPECT_EQ(g.powers[p].strength[k], 11 - k);
            EXPECT_EQ(g.powers[p].available[k], 1);
        }
    }
    // Ten armies falling from 10 to 1 add up to 55, so the default armies checked above spend
    // exactly this budget.
    EXPECT_EQ(strengthBudget(10), 55);
}

TEST(HegemonRules, StrengthRangeTable) {
    struct Case {
        int k, remaining, previous, lo, hi;
    };
    // In these rows lo is the smallest v for which v + (v-1) + ... + 1 still reaches what remains.
    // With 44 left, 9 gives 45 and passes, while 8 gives 36 and would leave strength unspent. hi
    // stays below the previous army, apart from 12 for the first, and also within what remains:
    // with 6 left after an 8 it is 6, not 7.
    const Case cases[] = {
        {1, 55, 0, 10, 12},
        {2, 45, 10, 9, 9},   // 10 first forces 9
        {2, 44, 11, 9, 10},
        {2, 43, 12, 9, 11},
        {3, 35, 9, 8, 8},
        {3, 33, 10, 8, 9},
        {5, 9, 7, 4, 6},
        {6, 5, 4, 3, 3},
        {6, 4, 5, 3, 4},
        {8, 3, 4, 2, 2},     // 3 left: 2, not 3, so that 1 can follow
        {9, 2, 3, 2, 2},
        {9, 1, 3, 1, 1},
        {10, 0, 2, 0, 0},
        {4, 37, 10, 9, 9},
        {4, 36, 10, 8, 9},
        {4, 22, 8, 7, 7},
        {4, 21, 8, 6, 7},
        {4, 16, 8, 6, 7},
        {4, 15, 8, 5, 7},
        {4, 11, 8, 5, 7},
        {4, 10, 8, 4, 7},
        {4, 7, 8, 4, 7},
        {4, 6, 8, 3, 6},
    };
    for (const Case& c : cases) {
        const StrengthRange r = strengthRange(c.k, c.remaining, c.previous);
        EXPECT_EQ(r.lo, c.lo) << c.k << " " << c.remaining << " " << c.previous;
        EXPECT_EQ(r.hi, c.hi) << c.k << " " << c.remaining << " " << c.previous;
    }
}

// Follows the person's choices (the first choice for army 1, and so on), fixed values
// filled in between.
std::vector<int> strengthsFor(std::vector<int> choices) {
    std::vector<int> out;
    // A previous strength of 0 stands for no army before the first, as in the first row of the
    // range table.
    int remaining = 55, previous = 0;
    std::size_t next = 0;
    for (int k = 1; k <= kArmies; ++k) {
        const StrengthRange r = strengthRange(k, remaining, previous);
        // A fixed range consumes no choice, so the list holds decisions and not armies. at()
        // throws if the list is too short, which fails the test instead of reading past the end.
        const int v = r.fixed() ? r.lo : choices.at(next++);
        EXPECT_TRUE(r.allows(v));
        out.push_back(v);
        remaining -= v;
        previous = v;
    }
    EXPECT_EQ(next, choices.size()) << "choices left over";
    return out;
}

TEST(HegemonRules, PersonStrengthExamples) {
    EXPECT_EQ(strengthsFor({10}), (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    // 11 leaves 44, so army 2 may be 9 or 10. After 9, 35 remain and the rest is forced: 8 down to
    // 2 add up to exactly 35, which leaves 0 for army 10.
    EXPECT_EQ(strengthsFor({11, 9}), (std::vector<int>{11, 9, 8, 7, 6, 5, 4, 3, 2, 0}));
    EXPECT_EQ(strengthsFor({12, 9}), (std::vector<int>{12, 9, 8, 7, 6, 5, 4, 3, 1, 0}));
    // The first five armies add up to 50, so a 5 spends the budget and the last four are fixed at
    // 0 without a choice.
    EXPECT_EQ(strengthsFor({12, 11, 10, 9, 8, 5}), (std::vector<int>{12, 11, 10, 9, 8, 5, 0, 0, 0, 0}));
}

// Every path of choices: the range is never empty, the strengths strictly fall until the
// budget is spent, and it is always spent in full by army 10.
TEST(HegemonRules, EveryChoiceOfStrengthsSpendsTheBudget) {
    int paths = 0;
    std::vector<int> chosen;
    // Held in a std::function because the lambda has to call itself by name; it captures walk and
    // the shared chosen list by reference.
    std::function<void(int, int, int)> walk = [&](int k, int remaining, int previous) {
        if (k > kArmies) {
            ++paths;
            EXPECT_EQ(remaining, 0);
            for (std::size_t i = 1; i < chosen.size(); ++i)
                EXPECT_TRUE(chosen[i] < chosen[i - 1] || chosen[i] == 0);
            return;
        }
        const StrengthRange r = strengthRange(k, remaining, previous);
        // A failed ASSERT returns from this call of walk alone, so the other branches are still
        // explored.
        ASSERT_LE(r.lo, r.hi) << "army " << k << " with " << remaining << " left";
        ASSERT_GE(r.lo, 0);
        for (int v = r.lo; v <= r.hi; ++v) {
            chosen.push_back(v);
            walk(k + 1, remaining - v, v);
            // Undoes the push, so that chosen again holds just the armies before k when the next
            // value is tried.
            chosen.pop_back();
        }
    };
    walk(1, 55, 0);
    EXPECT_GT(paths, 10);
}

TEST(HegemonRules, FinishArmiesMarksMissingArmies) {
    HegemonGame g = basicGame();
    // 12 + 11 + 10 + 9 + 8 + 5 = 55, so the budget is gone after six armies and armies 7 to 10
    // have strength 0, which counts as missing.
    g.powers[kPerson].strength = {0, 12, 11, 10, 9, 8, 5, 0, 0, 0, 0};
    finishArmies(g);
    EXPECT_EQ(g.powers[kPerson].topArmy, 6);
    EXPECT_EQ(g.powers[kPerson].available[6], 1);
    EXPECT_EQ(g.powers[kPerson].available[7], 0);
    EXPECT_EQ(g.powers[kPerson].available[10], 0);
    EXPECT_TRUE(hasArmyLeft(g, kPerson, 6));
    EXPECT_FALSE(hasArmyLeft(g, kPerson, 7));
    g.powers[1].strength = {};
    finishArmies(g);
    EXPECT_EQ(g.powers[1].topArmy, 0);
}

TEST(HegemonRules, ResolutionTable) {
    struct Case {
        int place;
        std::array<int, kPowers> strengths;
        int decider;
    };
    const Case cases[] = {
        {1, {8, 8, 5, 3}, 3},    // the 8s drop out
        {1, {6, 6, 4, 4}, 0},    // everybody drops out
        {1, {10, 9, 8, 7}, 1},
        {5, {7, 7, 7, 1}, 4},    // a lone weak army takes it when the others tie
        {5, {5, 5, 5, 0}, 0},    // a lone army of strength 0 takes nothing
        {9, {0, 0, 0, 0}, 0},
        {9, {3, 3, 3, 3}, 0},
        {10, {1, 1, 5, 7}, 3},   // the 1s drop out, 5 loses
        {10, {0, 3, 5, 7}, 1},   // 0 counts and is the lowest
        {10, {0, 0, 5, 7}, 3},
        {10, {4, 4, 4, 4}, 0},
        {10, {2, 2, 3, 3}, 0},
        {10, {9, 7, 7, 9}, 0},
        {10, {9, 8, 7, 7}, 2},
    };
    for (const Case& c : cases) {
        HegemonGame g = basicGame();
        sendStrengths(g, 1, c.strengths);
        const RoundResult r = playRound(g, 1, c.place);
        EXPECT_EQ(r.decider, c.decider) << "place " << c.place << " strengths " << c.strengths[0] << ","
                                        << c.strengths[1] << "," << c.strengths[2] << "," << c.strengths[3];
        // A tie still marks the place, as undecided and not undisputed; that mark is what lets a
        // later round fight it again.
        EXPECT_EQ(g.places[c.place].status, c.decider ? kDecided : kUndecided);
        EXPECT_EQ(g.places[c.place].decider, c.decider);
        // The court is worth -100, so its decider is the power that loses prestige there, the
        // lowest strength left after ties drop out.
        for (int p = 1; p <= kPowers; ++p)
            EXPECT_EQ(g.powers[p].prestige, p == c.decider ? placeValue(c.place) : 0);
        EXPECT_FALSE(r.gameOver);
    }
}

TEST(HegemonRules, RefightsCourtFirstThenStatesInOrder) {
    HegemonGame g = basicGame();
    // Round 1, 魏 ties out; round 2, the court ties out; round 3, 鄭 ties out.
    sendStrengths(g, 1, {6, 6, 4, 4});
    EXPECT_EQ(playRound(g, 1, 2).decider, 0);
    sendStrengths(g, 2, {9, 9, 7, 7});
    EXPECT_EQ(playRound(g, 2, kCourt).decider, 0);
    sendStrengths(g, 3, {10, 10, 8, 8});
    EXPECT_EQ(playRound(g, 3, 9).decider, 0);
    // Round 4, 趙: 斉 alone with the highest army wins it and both undecided states; 楚
    // alone with the lowest loses at the court.
    sendStrengths(g, 4, {5, 3, 2, 1});
    // The refights use the armies of this round, 5, 3, 2 and 1, and not those that tied earlier.
    // The court comes first although 魏 tied a round before it.
    const RoundResult r = playRound(g, 4, 1);
    EXPECT_EQ(r.decider, 1);
    // ASSERT stops the test here if the count is wrong, since the lines below index three
    // elements.
    ASSERT_EQ(r.refought.size(), 3u);
    EXPECT_EQ(r.refought[0].place, kCourt);
    EXPECT_EQ(r.refought[0].decider, 4);
    EXPECT_EQ(r.refought[1].place, 2);
    EXPECT_EQ(r.refought[1].decider, 1);
    EXPECT_EQ(r.refought[2].place, 9);
    EXPECT_EQ(g.powers[1].prestige, 90 + 80 + 10);
    EXPECT_EQ(g.powers[4].prestige, -100);
    for (int s : {1, 2, 9, kCourt}) EXPECT_EQ(g.places[s].status, kDecided);
}

TEST(HegemonRules, UndecidedStaysUndecidedUntilARefightSettlesIt) {
    // 韓 ties out in round 1; round 2 is fought in 宋 with the strengths given.
    auto secondRound = [](HegemonGame& g, std::array<int, kPowers> strengths) {
        sendStrengths(g, 1, {6, 6, 4, 4});
        playRound(g, 1, 3);
        sendStrengths(g, 2, strengths);
        return playRound(g, 2, 4);
    };
    // A decided round re-fights 韓 with its own armies: 9, 9 drop out and 8 wins again.
    HegemonGame g = basicGame();
    const RoundResult r = secondRound(g, {9, 9, 8, 7});
    EXPECT_EQ(r.decider, 3);
    ASSERT_EQ(r.refought.size(), 1u);
    EXPECT_EQ(r.refought[0].place, 3);
    EXPECT_EQ(r.refought[0].decider, 3);
    // The 8 wins 宋 for 60 and then 韓 for 70.
    EXPECT_EQ(g.powers[3].prestige, 60 + 70);
    // An undecided round re-fights nothing.
    HegemonGame h = basicGame();
    const RoundResult u = secondRound(h, {9, 9, 7, 7});
    EXPECT_EQ(u.decider, 0);
    EXPECT_TRUE(u.refought.empty());
    EXPECT_EQ(h.places[3].status, kUndecided);
    for (int p = 1; p <= kPowers; ++p) EXPECT_EQ(h.powers[p].prestige, 0);
}

TEST(HegemonRules, GameEndsAfterTheLastRoundOrAnUndecidedRoundTen) {
    struct Case {
        int rounds, t;
        std::array<int, kPowers> strengths;
        bool over;
    };
    // 6, 6, 4, 4 ties out, while in 6, 5, 4, 4 the 4s drop out and the 6 wins. Paired this way,
    // the rows show that the last round ends the game with or without a decider, and that a tie in
    // an earlier round does not.
    const Case cases[] = {
        {10, 9, {6, 6, 4, 4}, false}, {10, 10, {6, 6, 4, 4}, true}, {10, 10, {6, 5, 4, 4}, true},
        {7, 6, {6, 5, 4, 4}, false},  {7, 7, {6, 6, 4, 4}, true},   {7, 7, {6, 5, 4, 4}, true},
    };
    for (const Case& c : cases) {
        HegemonGame g = basicGame(c.rounds);
        sendStrengths(g, c.t, c.strengths);
        EXPECT_EQ(playRound(g, c.t, 5).gameOver, c.over) << c.rounds << " rounds, round " << c.t;
    }
}

TEST(HegemonRules, FinalWinnerTiesGoToTheHigherNumber) {
    struct Case {
        std::array<int, kPowers> prestige;
        int winner;
    };
    // With -100, 0, 0, -100 the best prestige is 0, shared by powers 2 and 3, and 3 wins.
    const Case cases[] = {
        {{90, 80, 70, 60}, 1}, {{90, 90, 70, 60}, 2}, {{90, 90, 90, 90}, 4}, {{0, 0, 0, 0}, 4},
        {{-100, 0, 0, -100}, 3}, {{150, 0, 0, 150}, 4}, {{-100, -100, -100, -100}, 4}, {{10, 20, 20, 10}, 3},
    };
    for (const Case& c : cases) {
        HegemonGame g = basicGame();
        for (int p = 1; p <= kPowers; ++p) g.powers[p].prestige = c.prestige[p - 1];
        EXPECT_EQ(finalWinner(g), c.winner);
    }
}

TEST(HegemonRules, DisputedPlaceSkipsPlacesAlreadyDisputed) {
    HegemonGame g = basicGame();
    g.places[1].status = kDecided;
    g.places[2].status = kUndecided;
    Random rng;
    // A fraction f stands for place INT(f * 10) + 1, so these are places 1, 2 and 10. The first
    // two are already disputed, one decided and one undecided, and each costs a draw before the
    // court is accepted.
    rng.script({0.05, 0.15, 0.99});
    EXPECT_EQ(chooseDisputedPlace(g, rng), kCourt);
    // Nothing left over shows that both rejected places were drawn again.
    EXPECT_EQ(rng.scriptedLeft(), 0u);
    rng.script({0.0, 0.25});
    EXPECT_EQ(chooseDisputedPlace(g, rng), 3);
}

TEST(HegemonRules, ShortGamesLeavePlacesUndisputedAndArmiesUnsent) {
    for (int rounds : {7, 8, 9}) {
        // Fixed seeds make a failure repeatable.
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            Random rng(seed);
            const HegemonGame g = testing::simulate(2, rounds, rng);
            int disputed = 0;
            for (int s = 1; s <= kPlaces; ++s) disputed += g.places[s].status != kUndisputed;
            // A round opens one new place and refights add none, so a game of 7 rounds leaves 3
            // places undisputed and armies 8 to 10 still available.
            ASSERT_EQ(disputed, rounds);
            for (int p = 1; p <= kPowers; ++p)
                for (int k = rounds + 1; k <= kArmies; ++k) ASSERT_EQ(g.powers[p].available[k], 1);
        }
    }
}

}  // namespace
}  // namespace tessaro::hegemon
