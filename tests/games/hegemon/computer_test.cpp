/*
 * Checks how the computer powers of the Hegemon game draw a dispatch style and a strength profile,
 * and how they then choose an army for a target. Most tests script the random fractions, so one
 * known draw leads to one known result, and an empty script afterwards proves how many draws were
 * used. The others run seeded simulations and compare rules or frequencies over many games. Style
 * and strengths are both inputs to chooseArmy, so the tests set them on the game before they call
 * it.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "tests/games/hegemon/games.h"

namespace tessaro::hegemon {
namespace {

using testing::basicGame;

// The fraction that makes INT(RND * n) come out as r.
double drawOf(int r, int n) { return (r + 0.5) / n; }

TEST(HegemonComputer, DispatchStyleByDraw) {
    // Indexed by the draw r: style 5 comes from one value in 20, 4 from two, 3 from three, 2 from
    // four, and 1 and 0 from five each.
    const int styles[20] = {5, 4, 4, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
    for (int r = 0; r < 20; ++r) {
        HegemonGame g = newHegemonGame();
        Random rng;
        // One draw per computer power, in the order 1, 2, 3. Power 2 gets the mirrored draw 19 -
        // r, so a swap between neighbours shows up.
        rng.script({drawOf(r, 20), drawOf(19 - r, 20), drawOf(r, 20)});
        drawDispatchStyles(g, rng);
        EXPECT_EQ(g.powers[1].dispatchStyle, styles[r]) << r;
        EXPECT_EQ(g.powers[2].dispatchStyle, styles[19 - r]) << r;
        EXPECT_EQ(g.powers[3].dispatchStyle, styles[r]) << r;
        EXPECT_EQ(g.powers[kPerson].dispatchStyle, 0);
        EXPECT_EQ(rng.scriptedLeft(), 0u);
    }
}

TEST(HegemonComputer, ProfilesSpendTheBudget) {
    using S = std::array<int, kArmies + 1>;
    // Each row adds up to 55, for example 12 + 11 + 10 + 9 + 8 + 5. Index 0 is unused, so army n
    // has its strength at index n.
    const S expected[5] = {
        {0, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
        {0, 12, 11, 10, 9, 8, 5, 0, 0, 0, 0},
        {0, 12, 10, 9, 8, 7, 6, 3, 0, 0, 0},
        {0, 11, 10, 9, 8, 7, 6, 4, 0, 0, 0},
        {0, 11, 9, 8, 7, 6, 5, 4, 3, 2, 0},
    };
    for (int profile = 0; profile <= 4; ++profile) EXPECT_EQ(profileStrengths(profile), expected[profile]);
    // The draw picks the profile: 17-19 one, 13-16 two, 9-12 three, 5-8 four, 0-4 none.
    const int profiles[20] = {0, 0, 0, 0, 0, 4, 4, 4, 4, 3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1};
    for (int r = 0; r < 20; ++r) {
        HegemonGame g = basicGame();
        Random rng;
        // Powers 2 and 3 have fixed draws, 0 and 19, which give profiles 0 and 1 whatever power 1
        // draws.
        rng.script({drawOf(r, 20), drawOf(0, 20), drawOf(19, 20)});
        assignComputerStrengths(g, rng);
        EXPECT_EQ(g.powers[1].strength, expected[profiles[r]]) << r;
        EXPECT_EQ(g.powers[2].strength, expected[0]);
        EXPECT_EQ(g.powers[3].strength, expected[1]);
        EXPECT_EQ(g.powers[kPerson].strength, expected[0]) << "秦 keeps its own";
    }
}

// One call of chooseArmy: the style and target place, the rounds in the game, the armies already
// gone, the scripted fractions and the army expected.
struct ArmyCase {
    const char* what;
    int style, place, rounds;
    std::vector<int> sentBefore;  // armies already used
    std::vector<double> fractions;
    int army;
};

TEST(HegemonComputer, ChooseArmyPaths) {
    const ArmyCase cases[] = {
        // 趙 with style 1: c = 2 - INT(RND * 3), clamped to 1.
        {"趙, c 2", 1, 1, 10, {}, {drawOf(0, 3)}, 2},
        {"趙, c 1", 1, 1, 10, {}, {drawOf(1, 3)}, 1},
        {"趙, c 0 clamped", 1, 1, 10, {}, {drawOf(2, 3)}, 1},
        {"趙, c 1, army 1 gone: upwards", 1, 1, 10, {1}, {drawOf(1, 3)}, 2},
        {"趙, c 2, army 2 gone: upwards", 1, 1, 10, {2}, {drawOf(0, 3)}, 3},
        // 鄭: c = 9 + d - INT(RND * 3), at least 8.
        {"鄭, style 1, c 10", 1, 9, 10, {}, {drawOf(0, 3)}, 10},
        {"鄭, style 1, c 8", 1, 9, 10, {}, {drawOf(2, 3)}, 8},
        {"鄭, style 5, clamped to 10", 5, 9, 10, {}, {drawOf(2, 3)}, 10},
        {"鄭, c 10 gone: downwards", 5, 9, 10, {10, 9}, {drawOf(2, 3)}, 8},
        {"c 8, 8-10 gone: downwards", 1, 9, 10, {8, 9, 10}, {drawOf(2, 3)}, 7},
        // The court: c = d + INT(RND * 4).
        {"court, style 1, c 1", 1, kCourt, 10, {}, {drawOf(0, 4)}, 1},
        {"court, style 5, c 8", 5, kCourt, 10, {}, {drawOf(3, 4)}, 8},
        {"court, style 3, c 4", 3, kCourt, 10, {}, {drawOf(1, 4)}, 4},
        // Style 0 draws its value first.
        {"court, style 0 draws 5", 0, kCourt, 10, {}, {drawOf(4, 5), drawOf(0, 4)}, 5},
        {"呉, style 0 draws 1", 0, 5, 10, {}, {drawOf(0, 5), drawOf(2, 3)}, 4},
        // 7 rounds: c = s + d - INT(RND * 3) - 3, clamped to 1..7.
        {"7 rounds, 鄭, c 7", 1, 9, 7, {}, {drawOf(0, 3)}, 7},
        {"7 rounds, 鄭, style 5, clamped to 7", 5, 9, 7, {}, {drawOf(0, 3)}, 7},
        {"7 rounds, 7 gone: downwards, never 8", 5, 9, 7, {7}, {drawOf(0, 3)}, 6},
        {"7 rounds, 宋, c 2", 1, 4, 7, {}, {drawOf(0, 3)}, 2},
        {"7 rounds, 宋, c 1", 1, 4, 7, {}, {drawOf(1, 3)}, 1},
        {"7 rounds, court, style 5, c 8 clamped", 5, kCourt, 7, {}, {drawOf(3, 4)}, 7},
    };
    for (const ArmyCase& c : cases) {
        HegemonGame g = basicGame(c.rounds);
        g.powers[2].dispatchStyle = c.style;
        // Earlier armies fill rounds 1, 2 and so on, and the choice is made for the round after
        // them: {10, 9} uses rounds 1 and 2, so chooseArmy is asked for round 3.
        for (std::size_t i = 0; i < c.sentBefore.size(); ++i) sendArmy(g, 2, static_cast<int>(i) + 1, c.sentBefore[i]);
        Random rng;
        rng.script(c.fractions);
        EXPECT_EQ(chooseArmy(g, 2, c.place, static_cast<int>(c.sentBefore.size()) + 1, rng), c.army) << c.what;
        // Catches a wrong number of draws: style 0 takes one more than the others, for the value
        // it draws first.
        EXPECT_EQ(rng.scriptedLeft(), 0u) << c.what;
    }
}

TEST(HegemonComputer, TypeThreeArmiesOfStrengthZeroAreNeverSent) {
    // Profile 1 has six armies: a weak target searches downwards to the strongest left.
    HegemonGame g = basicGame();
    g.gameType = 3;
    g.powers[1].strength = profileStrengths(1);
    finishArmies(g);
    g.powers[1].dispatchStyle = 5;
    Random rng;
    rng.script({drawOf(0, 3)});
    // The target is 9 + 5 - 0 = 14, clamped to 10. Armies 10 down to 7 have strength 0 in profile
    // 1, so the search stops at 6.
    EXPECT_EQ(chooseArmy(g, 1, 9, 1, rng), 6);
    rng.script({drawOf(2, 3)});  // c 1 + 5 - 2 = 4
    EXPECT_EQ(chooseArmy(g, 1, 1, 1, rng), 4);
}

// Whole games of every type by the rules: the computers always send an army they have, and
// never one above the round count or of strength 0 while they have armies left.
TEST(HegemonComputer, AlwaysSendsAnArmyItHas) {
    // Only six armies have any strength, fewer than the ten rounds of a type 3 game, so this also
    // covers a power that runs out.
    const std::array<int, kArmies + 1> weakPerson = {0, 12, 11, 10, 9, 8, 5, 0, 0, 0, 0};
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        for (int type = 1; type <= 3; ++type) {
            Random rng(seed);
            // Type 2 games take 7, 8 or 9 rounds in turn with the seed; seed 1 gives 8. The other
            // types have 10.
            const int rounds = type == 2 ? 7 + static_cast<int>(seed % 3) : 10;
            const HegemonGame g = testing::simulate(type, rounds, rng, type == 3 ? &weakPerson : nullptr);
            for (int p = 1; p <= kPowers; ++p) {
                const GreatPower& gp = g.powers[p];
                std::array<int, kArmies + 1> uses{};
                for (int t = 1; t <= g.round; ++t) {
                    const int a = gp.sent[t];
                    ASSERT_GE(a, 1);
                    ASSERT_LE(a, rounds);
                    // Up to round topArmy the army must have strength and be new to this power.
                    // After that the recorded entry is kArmies, which may repeat, so it is left
                    // out of the uses count.
                    if (t <= gp.topArmy) {
                        ASSERT_GT(gp.strength[a], 0) << "seed " << seed << " power " << p << " round " << t;
                        ASSERT_EQ(++uses[a], 1) << "army sent twice";
                    } else {
                        ASSERT_EQ(a, kArmies);
                    }
                }
            }
        }
    }
}

TEST(HegemonComputer, StyleAndProfileFrequencies) {
    constexpr int kGames = 40000;
    std::map<int, int> styles, profiles;
    // The fixed seed makes the sample the same on each run, so the tolerances below cannot fail by
    // chance from one run to the next.
    Random rng(2024);
    const std::array<int, kArmies + 1> byProfile[5] = {profileStrengths(0), profileStrengths(1), profileStrengths(2),
                                                       profileStrengths(3), profileStrengths(4)};
    for (int i = 0; i < kGames; ++i) {
        HegemonGame g = basicGame();
        drawDispatchStyles(g, rng);
        assignComputerStrengths(g, rng);
        for (int p = 1; p <= 3; ++p) {
            ++styles[g.powers[p].dispatchStyle];
            // A profile is recognised by its whole strength array, which works because the five
            // arrays differ.
            for (int k = 0; k <= 4; ++k)
                if (g.powers[p].strength == byProfile[k]) ++profiles[k];
        }
    }
    // Three computer powers draw in each game, which makes 120000 samples.
    const double n = 3.0 * kGames;
    // Five standard deviations at the smallest probability is below 0.006.
    const double styleP[6] = {5, 5, 4, 3, 2, 1};
    for (int s = 0; s <= 5; ++s) EXPECT_NEAR(styles[s] / n, styleP[s] / 20, 0.006) << "style " << s;
    // Weights out of 20, matching the draw ranges: profile 0 has the five draws 0-4, profile 1 the
    // three draws 17-19, and the rest four each.
    const double profileP[5] = {5, 3, 4, 4, 4};
    for (int k = 0; k <= 4; ++k) EXPECT_NEAR(profiles[k] / n, profileP[k] / 20, 0.006) << "profile " << k;
}

// With style 0 the value drawn each round is uniform 1..5, so at the court c is d + 0..3.
TEST(HegemonComputer, CourtTargetsSpreadOverTheirRange) {
    std::map<int, int> counts;
    Random rng(99);
    constexpr int kDraws = 40000;
    HegemonGame g = basicGame();
    // No army is sent between draws, so each choice is for round 1 with the same armies at hand.
    for (int i = 0; i < kDraws; ++i) ++counts[chooseArmy(g, 1, kCourt, 1, rng)];
    // The map is ordered by army, so its first and last keys are the lowest and highest army
    // chosen. The lowest is d = 1 with 0 added.
    EXPECT_EQ(counts.begin()->first, 1);
    EXPECT_EQ(counts.rbegin()->first, 8) << "at most 8";
    // P(c = 4) = P(d + j = 4) = 4 of the 20 (d, j) pairs.
    EXPECT_NEAR(counts[4] / double(kDraws), 4.0 / 20, 0.012);
    // Army 8 comes only from d = 5 with 3 added, one pair of the 20.
    EXPECT_NEAR(counts[8] / double(kDraws), 1.0 / 20, 0.006);
}

}  // namespace
}  // namespace tessaro::hegemon
