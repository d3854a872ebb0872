/*
 * Checks the pentagon map by working out each region's row, point and neighbours a second time
 * from the column table and comparing them with the map functions. The neighbour test looks
 * regions up through rowOf, so it can be relied on only while the row test passes. The remaining
 * tests cover the conversion from clicks to regions, the extent of the drawn outlines and the
 * regions on the map's edge.
 */
#include <gtest/gtest.h>

#include "games/pentagon/map.h"

namespace tessaro::pentagon {
namespace {

// The region at a grid position, by walking the columns as the map is drawn.
int regionOnGrid(int column, int row) {
    // Returning 0 matches neighbour()'s empty slot and keeps kMapColumns from being indexed
    // outside the map.
    if (column < 1 || column > kColumns) return 0;
    for (int n = firstRegionOf(column); n <= kMapColumns[column].lastRegion; ++n)
        if (rowOf(n) == row) return n;
    return 0;
}

TEST(PentagonMapTest, RowsFollowTheColumnTableSkippingHoles) {
    for (int c = 1; c <= kColumns; ++c) {
        int row = kMapColumns[c].firstRow;
        // k counts regions, not cells, so a hole moves the row on without turning the point: with
        // phase 2, the third region has point (2 + 3 - 1) % 4 = 0.
        for (int n = firstRegionOf(c), k = 1; n <= kMapColumns[c].lastRegion; ++n, ++k) {
            if (isHole(c, row)) ++row;
            EXPECT_EQ(columnOf(n), c) << n;
            EXPECT_EQ(rowOf(n), row) << n;
            EXPECT_EQ(static_cast<int>(pointOf(n)), (kMapColumns[c].phase + k - 1) % 4) << n;
            ++row;
        }
    }
    EXPECT_EQ(kMapColumns[kColumns].lastRegion, kRegions);
}

TEST(PentagonMapTest, NeighboursShareAnEdgeAndAreMutual) {
    for (int n = 1; n <= kRegions; ++n) {
        const int c = columnOf(n), r = rowOf(n);
        // Orthogonal cells, and the two cells either side of the hole the point enters.
        std::array<bool, kSlots> expected{};
        for (int k : {kLeft, kRight, kUp, kDown}) expected[k] = true;
        switch (pointOf(n)) {
        case Point5::Up: expected[kUpLeft] = expected[kUpRight] = true; break;
        case Point5::Down: expected[kDownLeft] = expected[kDownRight] = true; break;
        case Point5::Right: expected[kUpRight] = expected[kDownRight] = true; break;
        case Point5::Left: expected[kUpLeft] = expected[kDownLeft] = true; break;
        }
        int count = 0;
        for (int k = 0; k < kSlots; ++k) {
            // Slots number the 3 by 3 block column by column: slot 5 is 5 / 3 - 1 = 0 columns and
            // 5 % 3 - 1 = 1 row away, the cell below. Slot 4 is the region itself and stays empty.
            const int want = expected[k] ? regionOnGrid(c + k / 3 - 1, r + k % 3 - 1) : 0;
            EXPECT_EQ(neighbour(n, k), want) << "region " << n << " slot " << k;
            if (const int m = neighbour(n, k)) {
                ++count;
                // 8 - k is the opposite slot: down (5) from n must be up (3) from m.
                EXPECT_EQ(neighbour(m, 8 - k), n) << n << " and " << m;
                EXPECT_TRUE(isNeighbour(m, n));
            }
        }
        EXPECT_GE(count, 3) << n;
        EXPECT_LE(count, 5) << n;
    }
    for (int n : {1, 2, 3, 4})
        for (int k : {0, 1, 2}) EXPECT_EQ(neighbour(n, k), 0);
    for (int n : {97, 98, 99, 100})
        for (int k : {6, 7, 8}) EXPECT_EQ(neighbour(n, k), 0);
    // 0 also marks region 1's empty slots, so a plain search through them would wrongly find it.
    EXPECT_FALSE(isNeighbour(1, 0));
    EXPECT_FALSE(isNeighbour(1, 1));
}

// Region 1's row is centred on y 144, and the borders 18 pixels away, 126 and 162, miss. Across, x
// 32 still hits, while x 64 already belongs to the next column.
TEST(PentagonMapTest, ClicksHitSquareBodiesOnlyWithStrictBounds) {
    struct Case { int x, y, region; };
    const Case cases[] = {
        {48, 144, 1},   {32, 144, 1},  {63, 144, 1},  {64, 144, 6},
        {48, 126, 0},   {48, 127, 1},  {48, 161, 1},  {48, 162, 0},  // borders of region 1
        {31, 144, 0},   {0, 200, 0},   {480, 216, 0}, {490, 216, 0},  // outside columns 1-14
        {479, 216, 98}, {464, 234, 0},                               // 98's right point: none
        {56, 120, 0},                                                 // the hole above region 1
        {-5, 100, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(regionAt(c.x, c.y), c.region) << c.x << "," << c.y;
    for (int n = 1; n <= kRegions; ++n) {
        const Point f = fillPoint(n);
        EXPECT_EQ(regionAt(f.x, f.y), n);
        for (const Point& v : regionOutline(n)) {
            // Bodies span x 32 to 479; the points may reach 16 pixels further on either side.
            EXPECT_GE(v.x, 16);
            EXPECT_LE(v.x, 496);
            EXPECT_GE(v.y, 0);
            EXPECT_LE(v.y, 432);
        }
    }
}

TEST(PentagonMapTest, EdgeRegions) {
    for (int n : {1, 4, 5, 10, 33, 41, 97, 100, 91, 96}) EXPECT_TRUE(onMapEdge(n)) << n;
    for (int n : {6, 34, 49, 92}) EXPECT_FALSE(onMapEdge(n)) << n;
}

}  // namespace
}  // namespace tessaro::pentagon
