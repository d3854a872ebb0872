// Hex War computer player: the base preference, the choice of mode, and the purchases,
// with scripted draws for exact paths and counts for the uniform picks.
#include <gtest/gtest.h>

#include <map>

#include "games/hex/computer.h"
#include "tests/games/hex/boards.h"

namespace tessaro::hex {
namespace {

using testing::flatGame;
using testing::own;

// Every corner's neighbours of type 7 unless set.
HexGame cornerGame(std::initializer_list<std::pair<int, std::array<int, 3>>> corners) {
    HexGame g = flatGame(2, 7);
    for (int k = 1; k <= 6; ++k) g.board.at(corner(k)).type = 1;
    for (const auto& [k, types] : corners) {
        int i = 0;
        for (LandRef n : neighbours(corner(k))) g.board.at(n).type = types[i++];
    }
    return g;
}

TEST(HexComputerBase, KeyTable) {
    struct Case {
        std::array<int, 3> types;
        BaseKey key;
    };
    const Case cases[] = {
        {{1, 1, 1}, {0, 1}}, {{4, 1, 1}, {0, 4}}, {{1, 1, 7}, {0, 7}}, {{1, 2, 7}, {1, 2}},
        {{7, 7, 1}, {1, 7}}, {{2, 2, 2}, {2, 2}}, {{2, 6, 7}, {2, 6}}, {{2, 7, 7}, {3, 16}},
        {{3, 3, 3}, {3, 9}},
    };
    for (const Case& c : cases) EXPECT_EQ(baseKey(c.types), c.key);
}

TEST(HexComputerBase, Choices) {
    struct Case {
        std::initializer_list<std::pair<int, std::array<int, 3>>> corners;
        int expected;
    };
    const Case cases[] = {
        {{{2, {1, 1, 4}}, {5, {1, 1, 2}}}, 5},
        {{{1, {1, 3, 7}}, {3, {1, 2, 7}}}, 3},
        {{{4, {1, 2, 2}}, {2, {1, 2, 7}}}, 2},  // equal keys: the lower corner number
        {{{1, {2, 7, 7}}, {6, {3, 3, 3}}}, 6},
        {{}, 1},  // all alike
    };
    for (const Case& c : cases) {
        const HexGame g = cornerGame(c.corners);
        EXPECT_EQ(chooseBase(g, 1), c.expected);
    }
}

TEST(HexComputerBase, TakenCornersAreSkipped) {
    HexGame g = cornerGame({{5, {1, 1, 2}}, {2, {1, 1, 4}}});
    own(g, 1, {corner(5)});
    EXPECT_EQ(chooseBase(g, 2), 2);
}

TEST(HexComputerMode, Table) {
    struct Case {
        int lands, victory, r1, r2, otherLands;
        bool invests;
    };
    const Case cases[] = {
        {2, 46, 0, 0, 1, false},   // L > 2 + r1 fails with 2 lands
        {3, 46, 0, 0, 1, true},
        {3, 46, 1, 0, 1, false},
        {7, 46, 4, 2, 1, true},
        {13, 16, 4, 0, 1, true},   // V = 16: 13 lands invest only with r2 = 0
        {13, 16, 0, 1, 1, false},
        {13, 16, 0, 0, 14, false}, // another player within two lands
        {14, 16, 0, 0, 1, false},  // itself within two lands
    };
    for (const Case& c : cases) {
        HexGame g = flatGame(2);
        g.victory = c.victory;
        g.players[1].lands = c.lands;
        g.players[2].lands = c.otherLands;
        EXPECT_EQ(investmentMode(g, 1, c.r1, c.r2), c.invests)
            << c.lands << "/" << c.victory << " r1 " << c.r1 << " r2 " << c.r2;
    }
}

// Player 1 holds the centre and the four lands around it above and below and to the left
// and right: five lands, so r1 <= 2 invests. (5,5) is type 7, (7,5) type 4; the rest type 1.
HexGame investor(Money assets) {
    HexGame g = flatGame(2);
    own(g, 1, {{6, 6}, {6, 5}, {6, 7}, {5, 6}, {7, 6}});
    own(g, 2, {corner(1)});
    g.board.at({5, 5}).type = 7;
    g.board.at({7, 5}).type = 4;
    g.players[1].assets = assets;
    return g;
}

TEST(HexComputerPurchase, InvestmentSavesForTheDearestLand) {
    for (double u : {0.0, 0.9, 0.99}) {
        HexGame g = investor(650);
        Random rng;
        rng.script({0.0, 0.0, u});
        EXPECT_EQ(decidePurchase(g, 1, rng), std::nullopt) << u;
        EXPECT_EQ(rng.scriptedLeft(), 0u);
    }
}

TEST(HexComputerPurchase, InvestmentBuysTheDearestWhenRicher) {
    HexGame g = investor(701);
    Random rng;
    rng.script({0.0, 0.0});  // no u: A > M; one candidate: no pick
    EXPECT_EQ(decidePurchase(g, 1, rng), (LandRef{5, 5}));
    EXPECT_EQ(rng.scriptedLeft(), 0u);
}

TEST(HexComputerPurchase, AssetsEqualToTheDearestBuyWithProbabilityAOver500) {
    HexGame g = investor(400);
    g.board.at({5, 5}).type = 2;  // now (7,5) at 400 is the dearest
    Random rng;
    rng.script({0.0, 0.0, 0.79});
    EXPECT_EQ(decidePurchase(g, 1, rng), (LandRef{7, 5}));
    rng.script({0.0, 0.0, 0.81});
    EXPECT_EQ(decidePurchase(g, 1, rng), std::nullopt);
    g.board.at({7, 5}).type = 7;
    g.board.at({5, 5}).type = 7;
    g.players[1].assets = 700;  // from 500 on always
    rng.script({0.0, 0.0, 0.999, 0.6});
    EXPECT_EQ(decidePurchase(g, 1, rng), (LandRef{7, 5})) << "two at 700: the pick draw";
    EXPECT_EQ(rng.scriptedLeft(), 0u);
}

TEST(HexComputerPurchase, CheapestModeWithFewLands) {
    HexGame g = investor(5000);
    Random rng;
    // r1 = 4: 5 lands are not more than 6, so the cheapest (type 1) lands are taken.
    rng.script({0.99, 0.0, 0.0});
    const auto land = decidePurchase(g, 1, rng);
    ASSERT_TRUE(land);
    EXPECT_EQ(g.board.at(*land).type, 1);
    EXPECT_EQ(*land, (LandRef{4, 5})) << "the first candidate in scan order";
    EXPECT_EQ(rng.scriptedLeft(), 0u);
}

TEST(HexComputerPurchase, TwoCheapestCandidatesHalfEach) {
    HexGame g = flatGame(2, 3);
    own(g, 1, {corner(1), corner(2)});
    g.board.at({5, 1}).type = 1;
    g.board.at({10, 2}).type = 1;
    g.players[1].assets = 1000;
    Random rng(11);
    std::map<int, int> counts;
    const int n = 10000;
    for (int i = 0; i < n; ++i) ++counts[decidePurchase(g, 1, rng)->code()];
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts[501] / double(n), 0.5, 0.02);
    EXPECT_NEAR(counts[1002] / double(n), 0.5, 0.02);
}

TEST(HexComputerPurchase, AssetsEqualTypeFourBuysAboutFourFifths) {
    HexGame g = investor(400);
    g.board.at({5, 5}).type = 2;
    Random rng(21);
    int bought = 0, invested = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        Random probe = rng;  // the same r1 and r2 the decision will draw
        const int r1 = static_cast<int>(probe.fraction() * 5), r2 = static_cast<int>(probe.fraction() * 3);
        const auto land = decidePurchase(g, 1, rng);
        if (!investmentMode(g, 1, r1, r2)) continue;
        ++invested;
        bought += land.has_value();
    }
    EXPECT_NEAR(invested / double(n), 3 / 5.0, 0.02);
    EXPECT_NEAR(bought / double(invested), 0.8, 0.015);
}

}  // namespace
}  // namespace tessaro::hex
