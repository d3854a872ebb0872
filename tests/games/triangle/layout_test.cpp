#include <gtest/gtest.h>

#include "games/triangle/layout.h"

namespace tessaro::triangle {
namespace {

std::pair<int, int> xy(Point p) { return {p.x, p.y}; }

TEST(TriangleLayoutTest, BoardSpansTheStatedTriangle) {
    EXPECT_EQ(apexY(5), 16);
    EXPECT_EQ(baseY(5), 412);
    EXPECT_EQ(cellVertices(5, {11, 1})[2].x, 10);   // base-left corner of the 11-row board
    EXPECT_EQ(cellVertices(5, {11, 21})[1].x, 538);  // base-right corner
    EXPECT_EQ(xy(cellVertices(1, {1, 11})[0]), std::make_pair(274, 160));
    EXPECT_EQ(xy(cellVertices(1, {3, 9})[2]), std::make_pair(202, 268));
    EXPECT_EQ(xy(cellVertices(1, {3, 13})[1]), std::make_pair(346, 268));
    // A down cell: top edge, then the apex below.
    const auto down = cellVertices(1, {2, 11});
    EXPECT_EQ(xy(down[0]), std::make_pair(250, 196));
    EXPECT_EQ(xy(down[1]), std::make_pair(298, 196));
    EXPECT_EQ(xy(down[2]), std::make_pair(274, 232));
}

// A click on any cell's reference point or paint point selects that cell, on every size.
TEST(TriangleLayoutTest, ReferenceAndPaintPointsHitTheirCell) {
    for (int k = 1; k <= 5; ++k) {
        for (const Cell c : boardCells(rowCount(k))) {
            const Point r = referencePoint(k, c);
            EXPECT_EQ(hitCell(k, r.x, r.y), c) << k << " " << encodeCell(c);
            const Point p = paintPoint(k, c);
            EXPECT_EQ(hitCell(k, p.x, p.y), c) << k << " " << encodeCell(c);
        }
    }
}

TEST(TriangleLayoutTest, HitTestEdges) {
    struct Case {
        const char* what;
        int k, x, y;
        std::optional<Cell> expected;
    };
    const Case cases[] = {
        {"apex line falls in row 1", 1, 274, 160, Cell{1, 11}},
        {"above the apex line", 1, 274, 159, std::nullopt},
        {"on the base line", 1, 274, 268, std::nullopt},
        {"just above the base line", 1, 274, 267, Cell{3, 11}},
        {"base line of the 11-row board", 5, 274, 412, std::nullopt},
        {"past the end of row 1", 1, 300, 190, std::nullopt},
        {"right of every reference point", 1, 301, 170, std::nullopt},
        {"far right tip of the last cell", 1, 340, 266, Cell{3, 13}},
        {"lower corner nearer the missing neighbour", 1, 227, 231, std::nullopt},
        {"equally near: the left column", 1, 264, 251, Cell{3, 10}},
        {"left of the board in a row", 1, 150, 250, std::nullopt},
    };
    for (const Case& cs : cases) EXPECT_EQ(hitCell(cs.k, cs.x, cs.y), cs.expected) << cs.what;
}

}  // namespace
}  // namespace tessaro::triangle
