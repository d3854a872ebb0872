// Hex War rules: board geometry, generation, the land table, purchase, events and rent.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "games/hex/rules.h"
#include "tests/games/hex/boards.h"

namespace tessaro::hex {
namespace {

using testing::flatGame;
using testing::own;

// Compares neighbours whatever order they are produced in. Duplicates stay in the vector, so a
// neighbour listed twice still fails the comparison.
std::vector<LandRef> sorted(Neighbours n) {
    std::vector<LandRef> v(n.begin(), n.end());
    std::sort(v.begin(), v.end(), [](LandRef a, LandRef b) { return a.code() < b.code(); });
    return v;
}

TEST(HexBoard, ColumnsAndNeighbourCounts) {
    EXPECT_EQ(allLands().size(), 91u);
    const int heights[] = {6, 7, 8, 9, 10, 11, 10, 9, 8, 7, 6};
    for (int c = 1; c <= 11; ++c) EXPECT_EQ(columnHeight(c), heights[c - 1]);
    std::map<int, int> byCount;
    // Corners have three neighbours, the other 24 rim lands four and the 61 inner lands six. The
    // symmetry check catches a step that is right in one half of the board and wrong in the other.
    for (LandRef l : allLands()) {
        const Neighbours n = neighbours(l);
        ++byCount[n.count];
        for (LandRef m : n) {  // symmetric
            const Neighbours back = neighbours(m);
            EXPECT_TRUE(std::find(back.begin(), back.end(), l) != back.end()) << l.code() << " " << m.code();
        }
    }
    EXPECT_EQ(byCount, (std::map<int, int>{{3, 6}, {4, 24}, {6, 61}}));
}

TEST(HexBoard, NeighbourTable) {
    struct Case {
        LandRef land;
        std::vector<LandRef> expected;
    };
    // Expected lists must stand in code() order, column first and then row, because only the
    // actual side is sorted. The cases cover the middle column and both halves, since the row
    // offsets swap there: (7,5) touches rows 5 and 6 in the taller column 6, but rows 4 and 5 in
    // the shorter column 8.
    const Case cases[] = {
        {{6, 2}, {{5, 1}, {5, 2}, {6, 1}, {6, 3}, {7, 1}, {7, 2}}},
        {{6, 1}, {{5, 1}, {6, 2}, {7, 1}}},
        {{11, 1}, {{10, 1}, {10, 2}, {11, 2}}},
        {{11, 6}, {{10, 6}, {10, 7}, {11, 5}}},
        {{6, 11}, {{5, 10}, {6, 10}, {7, 10}}},
        {{1, 6}, {{1, 5}, {2, 6}, {2, 7}}},
        {{1, 1}, {{1, 2}, {2, 1}, {2, 2}}},
        {{7, 5}, {{6, 5}, {6, 6}, {7, 4}, {7, 6}, {8, 4}, {8, 5}}},
    };
    for (const Case& c : cases) EXPECT_EQ(sorted(neighbours(c.land)), c.expected) << c.land.code();
}

TEST(HexBoard, DistanceClasses) {
    std::map<int, int> byClass;
    for (LandRef l : allLands()) ++byClass[distanceClass(l)];
    EXPECT_EQ(byClass, (std::map<int, int>{{0, 6}, {1, 18}, {2, 30}, {3, 24}, {4, 13}}));
    // The centre is five steps from (6,1) yet still class 4, so the last class also takes in lands
    // farther than four steps from a corner.
    EXPECT_EQ(distanceClass({6, 6}), 4);
    for (LandRef l : {LandRef{5, 1}, LandRef{6, 2}, LandRef{7, 1}}) EXPECT_EQ(distanceClass(l), 1);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(distanceClass(corner(k)), 0);
        EXPECT_EQ(cornerOf(corner(k)), k);
    }
}

// Lands are 36 high and shorter columns are centred: column 1 holds 6 of them, 216 of the 396, so
// it starts at 90 and its first centre is at 108.
TEST(HexBoard, CentreHeightsSpanTheBoard) {
    EXPECT_EQ(centreY({6, 1}) - 18, 0);
    EXPECT_EQ(centreY({6, 11}) + 18, 396);
    EXPECT_EQ(centreY({1, 1}), 108);
}

TEST(HexLandTable, PricesRentsColours) {
    const int rents[] = {10, 23, 39, 58, 80, 105, 133};
    for (int t = 1; t <= 7; ++t) {
        EXPECT_EQ(landPrice(t), 100 * t);
        EXPECT_EQ(landRent(t), rents[t - 1]);
        EXPECT_EQ(typeColour(t), 2 * t);
    }
    // Players take the odd colours and land types the even ones, so the two never coincide.
    const int colours[] = {13, 11, 9, 7, 5, 3};
    // The default is the 91 lands divided by the number of players, rounded up: 91 / 4 = 22.75
    // gives 23.
    const int victories[] = {46, 31, 23, 19, 16};
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(playerColour(p), colours[p - 1]);
    for (int n = 2; n <= 6; ++n) EXPECT_EQ(defaultVictory(n), victories[n - 2]);
}

TEST(HexGeneration, ThresholdsAreExceeded) {
    struct Case {
        int cls, u, type;
    };
    // Neighbouring draws straddle a threshold, which must be passed and not just reached: in class
    // 1, 20 is still type 1 and 21 is type 2. Class 0 stays at type 1 even for the highest draw.
    const Case cases[] = {
        {0, 99, 1}, {1, 20, 1}, {1, 21, 2}, {1, 91, 6}, {1, 92, 7}, {2, 16, 1}, {2, 17, 2},
        {2, 88, 7}, {3, 12, 1}, {3, 84, 7}, {4, 8, 1}, {4, 9, 2}, {4, 80, 6}, {4, 81, 7},
    };
    for (const Case& c : cases) EXPECT_EQ(typeForDraw(c.cls, c.u), c.type) << c.cls << " " << c.u;
}

TEST(HexGeneration, DrawOrderIsRowByRowTypeThenLetter) {
    Random rng;
    // Land (6,1) comes after (1,1)...(5,1); row 1 first, column by column.
    std::vector<double> script;
    for (int i = 0; i < 91; ++i) {
        script.push_back(0.995);  // u = 99
        script.push_back(i == 5 ? 0.5 : 0.0);
    }
    rng.script(script);
    const HexBoard b = generateBoard(rng);
    // An empty script shows that each board takes 182 draws, two per land. Corners use up a type
    // draw too, although their type is fixed; skipping it would shift the letters of later lands.
    EXPECT_EQ(rng.scriptedLeft(), 0u);
    EXPECT_EQ(b.at({6, 1}).letter, 5);  // the sixth land of row 1
    EXPECT_EQ(b.at({6, 1}).type, 1);    // a corner
    EXPECT_EQ(b.at({6, 6}).type, 7);
    EXPECT_EQ(b.at({1, 1}).letter, 1);
}

TEST(HexGeneration, CornersCheapCentreDear) {
    Random rng(3);
    double centreSum = 0;
    for (int i = 0; i < 200; ++i) {
        const HexBoard b = generateBoard(rng);
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(b.at(corner(k)).type, 1);
        for (LandRef l : allLands()) {
            EXPECT_GE(b.at(l).letter, 1);
            EXPECT_LE(b.at(l).letter, 9);
        }
        centreSum += b.at({6, 6}).type;
    }
    // Class 4: mean type 4.66.
    EXPECT_NEAR(centreSum / 200, 4.66, 0.35);
}

TEST(HexPurchase, NeutralAdjacentAndAffordable) {
    HexGame g = flatGame(2);
    own(g, 1, {corner(1)});
    own(g, 2, {{6, 3}});
    g.players[1].assets = 100;
    // Assets equal to the price of 100 are enough. (6,4) fails below although it touches player
    // 2's land, because only the buyer's own lands count as adjacent.
    EXPECT_TRUE(purchasable(g, {6, 2}, 1));
    EXPECT_FALSE(purchasable(g, {6, 3}, 1)) << "owned";
    EXPECT_FALSE(purchasable(g, {6, 4}, 1)) << "not adjacent";
    g.players[1].assets = 99;
    EXPECT_FALSE(purchasable(g, {6, 2}, 1)) << "too dear";
    EXPECT_FALSE(anyPurchasable(g, 1));
    g.players[1].assets = 150;
    buy(g, {6, 2}, 1);
    EXPECT_EQ(g.players[1].lands, 2);
    EXPECT_EQ(g.players[1].assets, 50);
    EXPECT_EQ(g.board.at({6, 2}).owner, 1);
}

TEST(HexPurchase, NobodyBuysWithStartingAssets) {
    Random rng(9);
    HexGame g;
    g.playerCount = 6;
    setUpGame(g, rng);
    // Each player takes a different corner. The starting assets must stay below the price of every
    // land beside a base.
    for (int p = 1; p <= 6; ++p) takeBase(g, p, p);
    for (int p = 1; p <= 6; ++p) EXPECT_FALSE(anyPurchasable(g, p));
}

TEST(HexPurchase, PlayerWithNoLandCannotBuy) {
    HexGame g = flatGame(2);
    // This is the most that rent can build up to, so the refusal comes from having no land to
    // expand from, not from the price.
    g.players[1].assets = 30000;
    EXPECT_FALSE(anyPurchasable(g, 1));
}

TEST(HexBases, ChoosersOrder) {
    // With two or three players each takes two bases, the second round in reverse, so the last
    // player picks twice running. From four players on, two each would need more than the six
    // corners.
    EXPECT_EQ(baseChoosers(2), (std::vector<int>{1, 2, 2, 1}));
    EXPECT_EQ(baseChoosers(3), (std::vector<int>{1, 2, 3, 3, 2, 1}));
    EXPECT_EQ(baseChoosers(4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(baseChoosers(6), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(HexEvents, TestDrawAgainstFrequency) {
    Random rng;
    // A draw must fall below frequency / 100: at frequency 5, 0.049 happens and 0.05 does not.
    // Frequency 0 also uses up a draw; otherwise the later values would meet the wrong calls.
    rng.script({0.0, 0.0, 0.049, 0.05, 0.99, 0.99});
    EXPECT_FALSE(eventHappens(0, rng));
    EXPECT_TRUE(eventHappens(1, rng));
    EXPECT_TRUE(eventHappens(5, rng));
    EXPECT_FALSE(eventHappens(5, rng));
    EXPECT_FALSE(eventHappens(99, rng));
    EXPECT_TRUE(eventHappens(100, rng));
}

TEST(HexEvents, RebellionRareOnTypeOneWhileEveryoneHoldsOneLand) {
    HexGame g = flatGame(2);
    own(g, 1, {corner(1)});
    own(g, 2, {corner(2)});
    Random rng;
    // t = 1, u lets it pass (u x 100 > 1): again; t = 1, u = 0.005 stops it; then the letter.
    rng.script({0.0, 0.5, 0.1, 0.005, 0.3});
    Rebellion r = drawRebellion(g, rng);
    EXPECT_EQ(r.type, 1);
    // Letters split the draw into nine equal parts: 0.3 x 9 = 2.7, which gives letter 3.
    EXPECT_EQ(r.letter, 3);
    EXPECT_EQ(rng.scriptedLeft(), 0u);
    // With a player holding two lands type 1 is taken at once.
    own(g, 1, {{6, 2}});
    rng.script({0.0, 0.95});
    r = drawRebellion(g, rng);
    EXPECT_EQ(r.type, 1);
    EXPECT_EQ(r.letter, 9);
}

TEST(HexEvents, RebellionFreesOwnedLandsOfTypeAndLetter) {
    HexGame g = flatGame(3);
    g.board.at({6, 2}).letter = 2;
    g.board.at({6, 3}) = {2, 1, 0};
    own(g, 1, {corner(1), {6, 2}, {6, 3}});
    own(g, 2, {corner(2)});
    // Both type and letter must match, so (6,2) and (6,3) each survive on one difference. Neutral
    // lands that match are not reported as lost.
    const std::vector<LandRef> lost = applyRebellion(g, {1, 1});
    EXPECT_EQ(lost, (std::vector<LandRef>{corner(1), corner(2)}));  // scan order: column 6 before 11
    EXPECT_EQ(g.players[1].lands, 2);
    EXPECT_EQ(g.players[2].lands, 0);
    EXPECT_EQ(g.board.at(corner(1)).owner, 0) << "bases are not protected";
    EXPECT_EQ(g.board.at({6, 2}).owner, 1);
}

TEST(HexEvents, QuakeAndTax) {
    HexGame g = flatGame(3);
    g.players[1].assets = 301;
    g.players[2].assets = 0;
    g.players[3].assets = -40;
    applyQuake(g, Quake::Halving);
    // Halving rounds down, 301 to 150.
    EXPECT_EQ(g.players[1].assets, 150);
    EXPECT_EQ(g.players[3].assets, -40) << "below 1 is kept";
    applyQuake(g, Quake::Loss);
    EXPECT_EQ(g.players[1].assets, 0);
    Random rng;
    // The boundary value 0.7 still halves; only draws above it take everything.
    rng.script({0.7, 0.71});
    EXPECT_EQ(drawQuake(rng), Quake::Halving);
    EXPECT_EQ(drawQuake(rng), Quake::Loss);

    own(g, 1, {corner(1), corner(2), corner(3)});
    g.players[1].assets = 50;
    applyTax(g);
    // The tax is 30 for each of the three lands, 90 in all, and may push a player into debt.
    EXPECT_EQ(g.players[1].assets, -40);
    EXPECT_EQ(g.players[2].assets, 0);
}

TEST(HexRent, HarvestFloodAndCap) {
    Random rng;
    // A flood takes two draws, the test and the letter; a harvest takes four, as its multiplier is
    // 2 plus two parts of 0 to 3.
    rng.script({0.95, 0.0, 0.9, 0.99, 0.99, 0.0});
    Harvest flood = drawHarvest(rng);
    EXPECT_TRUE(flood.flood);
    EXPECT_EQ(flood.letter, 1);
    EXPECT_EQ(flood.multiplier, 0);
    Harvest h = drawHarvest(rng);  // 9.0 is not above 9; letter 9; m = 3 + 0 + 2
    EXPECT_FALSE(h.flood);
    EXPECT_EQ(h.letter, 9);
    EXPECT_EQ(h.multiplier, 5);
    EXPECT_EQ(rng.scriptedLeft(), 0u);

    HexGame g = flatGame(2, 7);
    g.board.at({6, 2}).letter = 2;
    own(g, 1, {corner(1), {6, 2}});
    g.players[1].assets = 0;
    // The corner pays its plain rent of 133, and (6,2), whose letter matches, pays five times
    // that.
    collectRent(g, {false, 2, 5});
    EXPECT_EQ(g.players[1].assets, 133 + 5 * 133);
    collectRent(g, {true, 1, 0});
    EXPECT_EQ(g.players[1].assets, 133 + 5 * 133 + 133) << "the flooded letter yields nothing";
    // No land has letter 9, so plain rent of 266 would give 30256, which is cut to the cap of
    // 30000.
    g.players[1].assets = 29990;
    collectRent(g, {false, 9, 8});
    EXPECT_EQ(g.players[1].assets, 30000);
}

TEST(HexRent, MultiplierFromTwoToEight) {
    Random rng(5);
    std::map<int, int> seen;
    int floods = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        const Harvest h = drawHarvest(rng);
        if (h.flood) ++floods;
        else ++seen[h.multiplier];
    }
    EXPECT_NEAR(floods / double(n), 0.1, 0.01);
    EXPECT_EQ(seen.begin()->first, 2);
    EXPECT_EQ(seen.rbegin()->first, 8);
    const int harvests = n - floods;
    // Of the 16 equally likely pairs of parts, four add up to 3 and give multiplier 5, while only
    // 0 + 0 gives 2.
    EXPECT_NEAR(seen[5] / double(harvests), 4 / 16.0, 0.015);
    EXPECT_NEAR(seen[2] / double(harvests), 1 / 16.0, 0.01);
}

TEST(HexEnd, StalledAndCleared) {
    HexGame g = flatGame(2);
    EXPECT_TRUE(stalled(g)) << "nobody owns a land";
    own(g, 1, {corner(1)});
    EXPECT_FALSE(stalled(g));
    HexGame full = flatGame(2);
    // Columns 1 to 6 give player 1 51 lands and player 2 gets 40, so no neutral land is left and
    // neither reaches the victory count of 60.
    for (LandRef l : allLands()) own(full, l.col <= 6 ? 1 : 2, {l});
    full.victory = 60;
    EXPECT_TRUE(stalled(full));
    full.events.rebellion = 1;
    EXPECT_FALSE(stalled(full)) << "a rebellion can free a land";

    full.turn = 7;
    full.basesTaken = 4;
    clearGame(full);
    EXPECT_EQ(full.turn, 0);
    EXPECT_EQ(full.players[1].lands, 0);
    // Type 0 lies outside the playable range of 1 to 7 and marks a land not yet generated.
    EXPECT_EQ(full.board.at({6, 6}).type, 0);
    EXPECT_EQ(full.events.rebellion, 1) << "the frequencies are kept";
}

}  // namespace
}  // namespace tessaro::hex
