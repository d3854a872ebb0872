#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "games/pentagon/computer.h"

namespace tessaro::pentagon {
namespace {

// Every region neutral with one soldier; the given regions owned as listed.
struct Own { int region, owner, soldiers; };
PentagonGame position(std::initializer_list<Own> owned, int players = 2) {
    PentagonGame g;
    startGame(g, players);
    for (int n = 1; n <= kRegions; ++n) g.region(n) = {kNeutral, 1, 0};
    for (const Own& o : owned) g.region(o.region) = {o.owner, o.soldiers, 0};
    return g;
}

using Send = std::tuple<int, int, int>;
std::vector<Send> movesOf(PentagonGame& g, int p, Random& rnd) {
    std::vector<Send> sends;
    MoveHooks hooks;
    hooks.sent = [&](int s, int n, int d) { sends.emplace_back(s, n, d); };
    moveComputer(g, p, rnd, hooks);
    return sends;
}

TEST(PentagonComputerTest, FirstBaseOnTheEdgeLaterBasesFarAway) {
    {
        PentagonGame g = position({});
        Random rnd;
        rnd.script({0.05, 0.55, 0.0});  // 6 and 56 are inner regions, 1 is on the edge
        EXPECT_EQ(chooseBase(g, 1, rnd), 1);
        EXPECT_EQ(rnd.scriptedLeft(), 0u);
    }
    std::array<int, kRegions + 1> seen{};
    Random rnd(11);
    PentagonGame g = position({});
    for (int i = 0; i < 20000; ++i) ++seen[chooseBase(g, 1, rnd)];
    int edges = 0;
    for (int n = 1; n <= kRegions; ++n) {
        if (!onMapEdge(n)) {
            EXPECT_EQ(seen[n], 0) << n;
            continue;
        }
        ++edges;
    }
    for (int n = 1; n <= kRegions; ++n)
        if (onMapEdge(n)) {
            EXPECT_NEAR(seen[n], 20000.0 / edges, 0.25 * 20000 / edges) << n;
        }

    // Region 1 sits at column 1, row 4; region 100 at column 14, row 8: the farthest.
    PentagonGame two = position({{1, 1, 10}}, 3);
    two.player(1).base = 1;
    EXPECT_EQ(chooseBase(two, 2, rnd), 100);
    two.region(100).owner = 2;
    two.player(2).base = 100;
    const int third = chooseBase(two, 3, rnd);
    // Summed squared distance from the two bases, or -1 within 9 of either.
    auto score = [](int n) {
        int sum = 0;
        for (int b : {1, 100}) {
            const int dc = columnOf(b) - columnOf(n), dr = rowOf(b) - rowOf(n);
            if (dc * dc + dr * dr <= 9) return -1;
            sum += dc * dc + dr * dr;
        }
        return sum;
    };
    ASSERT_GT(score(third), 0);
    for (int n = 1; n <= kRegions; ++n) {
        if (two.region(n).owner != kNeutral) continue;
        EXPECT_TRUE(score(n) < score(third) || (score(n) == score(third) && n >= third)) << n;
    }
}

TEST(PentagonComputerTest, NeutralNeighboursAttackedWithGarrisonPlusOne) {
    // Region 1 alone: neighbours 2, 5, 6 (slots 5, 6, 7) hold 1, 2 and 3.
    PentagonGame g = position({{1, 1, 10}});
    g.region(5).soldiers = 2;
    g.region(6).soldiers = 3;
    Random rnd;
    // Slot 4 (the region itself, empty) and a draw again; slot 5 twice, the second time
    // refused because 2 are already on their way; slot 6; slot 7 takes what is left.
    rnd.script({0.45, 0.5, 0.6, 0.6, 0.7, 0.8});
    EXPECT_EQ(movesOf(g, 1, rnd), (std::vector<Send>{{1, 2, 2}, {1, 5, 3}, {1, 6, 4}}));
    EXPECT_EQ(rnd.scriptedLeft(), 0u);
    EXPECT_EQ(g.region(1).soldiers, 1);
    EXPECT_EQ(g.region(1).owner, 1);
}

TEST(PentagonComputerTest, OneWeakerEnemyIsAttackedInWaves) {
    // 13 (20 soldiers) faces enemy 20 (5 soldiers); its other neighbours are its own.
    for (int seed = 1; seed <= 20; ++seed) {
        PentagonGame g = position({{13, 1, 20}, {20, 2, 5}, {6, 1, 1}, {7, 1, 1}, {12, 1, 1}, {14, 1, 1}});
        Random rnd(seed);
        const auto sends = movesOf(g, 1, rnd);
        ASSERT_GE(sends.size(), 3u);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(sends[i], Send(13, 20, 6));
        EXPECT_EQ(g.region(20).incoming, 18);
        EXPECT_LE(g.region(13).soldiers, 2);
        EXPECT_GE(g.region(13).soldiers, 1);
    }
}

TEST(PentagonComputerTest, StrongEnemiesAroundMeanHolding) {
    PentagonGame g = position({{13, 1, 10}, {20, 2, 30}, {12, 2, 30}});
    Random rnd(5);
    EXPECT_TRUE(movesOf(g, 1, rnd).empty());
    EXPECT_EQ(g.region(13).soldiers, 10);
}

TEST(PentagonComputerTest, InnerRegionsStreamOutwardAwayFromTheBase) {
    // 46 and all its neighbours are player 1's; its base is 46 itself, in column 7, so
    // it pushes right: slot 7 (55) mostly, slot 6 (54) sometimes, slot 8 is empty.
    int toMain = 0, total = 0;
    for (int seed = 1; seed <= 400; ++seed) {
        PentagonGame g = position({{46, 1, 10}, {36, 1, 1}, {37, 1, 1}, {47, 1, 1}, {54, 1, 1}, {55, 1, 1}});
        g.player(1).base = 46;
        Random rnd(seed);
        const auto sends = movesOf(g, 1, rnd);
        ASSERT_EQ(sends.size(), 9u);
        for (const auto& [s, n, d] : sends) {
            EXPECT_EQ(s, 46);
            EXPECT_EQ(d, 1);
            EXPECT_TRUE(isNeighbour(46, n));
            toMain += n == 55;
            ++total;
        }
        EXPECT_EQ(g.region(46).soldiers, 1);
    }
    // P(main) = 0.8 / 0.9 when one side slot is empty and picked again.
    EXPECT_NEAR(static_cast<double>(toMain) / total, 0.8 / 0.9, 0.03);
}

TEST(PentagonComputerTest, OutwardDirectionsFollowTheBase) {
    // Scripted: the main slot each time (10 r > 2), after F1's draws for five neighbours.
    struct Case { int base, slot; };
    // Region 46 is at column 7, row 6.
    const Case cases[] = {
        {46, kRight},      // same place, column 7 is not > 7
        {55, kLeft},       // base at column 8, row 6
        {37, kRight},      // column 6, row 6
        {49, kUp},         // column 7, row 9
        {42, kDown},       // column 7, row 1
        {78, kDownLeft},   // column 11, row 4: left and down (an empty slot: skipped)
        {83, kUpLeft},     // column 11, row 10: the base is below, so up
        {18, kDownRight},  // column 4, row 2
        {24, kUpRight},    // column 4, row 10
    };
    for (const Case& c : cases) {
        PentagonGame g = position({{46, 1, 2}, {36, 1, 1}, {37, 1, 1}, {47, 1, 1}, {54, 1, 1}, {55, 1, 1}});
        g.player(1).base = c.base;
        Random rnd;
        rnd.script({0.5, 0.5, 0.5, 0.5, 0.5, 0.9});
        const auto sends = movesOf(g, 1, rnd);
        const int target = neighbour(46, c.slot);
        if (target == 0) continue;  // empty main slot: picked again, checked statistically above
        ASSERT_EQ(sends.size(), 1u) << c.base;
        EXPECT_EQ(std::get<1>(sends[0]), target) << "base " << c.base;
    }
    // 10 r = 2 exactly is no main slot: the side draw picks slot 6 (54) instead of 55.
    PentagonGame g = position({{46, 1, 2}, {36, 1, 1}, {37, 1, 1}, {47, 1, 1}, {54, 1, 1}, {55, 1, 1}});
    g.player(1).base = 46;
    Random rnd;
    rnd.script({0.5, 0.5, 0.5, 0.5, 0.5, 0.2, 0.0});
    const auto sends = movesOf(g, 1, rnd);
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(std::get<1>(sends[0]), 54);
    EXPECT_EQ(rnd.scriptedLeft(), 0u);
}

TEST(PentagonComputerTest, HiringFavoursWeakNeutralNeighbours) {
    // Frontier region 1 faces neutral 2 first; frontier 97 is weaker than its threat.
    struct Case { int garrison; double p; };
    for (const Case c : {Case{1, 0.525}, Case{2, 0.2}, Case{3, 0.025}}) {
        PentagonGame g = position({{1, 1, 5}, {97, 1, 1}, {92, 2, 5}});
        g.region(2).soldiers = c.garrison;
        Random rnd(c.garrison);
        int atOne = 0;
        const int trials = 20000;
        for (int i = 0; i < trials; ++i) {
            const int n = chooseHireRegion(g, 1, rnd);
            ASSERT_TRUE(n == 1 || n == 97);
            atOne += n == 1;
        }
        const double expected = 1.0 / 30 + 29.0 / 30 * c.p;
        EXPECT_NEAR(static_cast<double>(atOne) / trials, expected, 0.015) << c.garrison;
    }
    PentagonGame g = position({{1, 1, 5}, {97, 1, 1}, {92, 2, 5}});
    Random rnd;
    rnd.script({0.5, 0.9, 0.9});  // no 1-in-30, then 4 r1 > 1 and 10 r2 > 3
    EXPECT_EQ(chooseHireRegion(g, 1, rnd), 1);
    rnd.script({0.5, 0.1, 0.9, 0.5, 0.9, 0.9});  // region 1 passed over; 97 faces an enemy
    EXPECT_EQ(chooseHireRegion(g, 1, rnd), 97);
    EXPECT_EQ(rnd.scriptedLeft(), 0u);
    rnd.script({0.99});
    EXPECT_EQ(chooseHireRegion(g, 1, rnd), 1);  // the 1-in-30 chance
    PentagonGame none = position({{1, 2, 5}});
    EXPECT_EQ(chooseHireRegion(none, 1, rnd), 0);
}

TEST(PentagonComputerTest, DismissalTakesFromSafeRegionsThenTheLargestSurplus) {
    PentagonGame g = position({{46, 1, 3}, {36, 1, 9}, {37, 1, 1}, {47, 1, 1}, {54, 1, 1}, {55, 1, 1}});
    Random rnd(1);
    EXPECT_EQ(chooseDismissRegion(g, 1, rnd), 46);
    // All frontier: 1 has surplus 5, 50 is threatened by 59, 97 has a single soldier.
    PentagonGame f = position({{1, 1, 5}, {50, 1, 8}, {59, 2, 10}, {97, 1, 1}});
    EXPECT_EQ(chooseDismissRegion(f, 1, rnd), 1);
    f.region(1).soldiers = 1;
    f.region(50).soldiers = 1;
    // Only single-soldier frontier regions: each is skipped with probability 0.95.
    std::array<int, kRegions + 1> seen{};
    for (int i = 0; i < 2000; ++i) ++seen[chooseDismissRegion(f, 1, rnd)];
    // Until the threshold falls to 50's surplus of -9 it can only be 1 or 97 (surplus 1),
    // 1 first as it is scanned first.
    EXPECT_EQ(seen[1] + seen[97] + seen[50], 2000);
    EXPECT_GT(seen[1], seen[97]);
    EXPECT_GT(seen[97], seen[50]);
}

}  // namespace
}  // namespace tessaro::pentagon
