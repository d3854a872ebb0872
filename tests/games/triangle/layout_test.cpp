/*
 * Pins the pixel geometry of the board and the way clicks turn into cells, option choices and
 * moves, calling the layout functions directly with no screen or session. The vertex checks fix
 * where cells are drawn, and the hit tests go the other way, from a pixel back to a cell. The last
 * test adds game state, since the same click can be a move, a take-back or nothing depending on
 * the position. Each test builds its own data, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "games/triangle/layout.h"

namespace tessaro::triangle {
namespace {

// Turns a point into a pair, so one EXPECT_EQ compares both coordinates and prints both on
// failure.
std::pair<int, int> xy(Point p) { return {p.x, p.y}; }

TEST(TriangleLayoutTest, BoardSpansTheStatedTriangle) {
    // Rows are 36 pixels high: 11 rows take 396, from 16 down to 412.
    EXPECT_EQ(apexY(5), 16);
    EXPECT_EQ(baseY(5), 412);
    // Columns are 24 pixels apart around column 11 at x 274. Column 1 is centred at 274 - 240 =
    // 34, and the corner lies another 24 to the left, at 10.
    EXPECT_EQ(cellVertices(5, {11, 1})[2].x, 10);   // base-left corner of the 11-row board
    EXPECT_EQ(cellVertices(5, {11, 21})[1].x, 538);  // base-right corner
    // An up cell lists its apex first, then base right, then base left. Cells whose row plus
    // column is even point up.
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
            EXPECT_EQ(hitCell(k, {r.x, r.y}), c) << k << " " << encodeCell(c);
            // Board tests read a cell's colour at its paint point, so that point must belong to
            // the same cell as a click there.
            const Point p = paintPoint(k, c);
            EXPECT_EQ(hitCell(k, {p.x, p.y}), c) << k << " " << encodeCell(c);
        }
    }
}

TEST(TriangleLayoutTest, HitTestEdges) {
    struct Case {
        const char* what;
        int k, x, y;
        std::optional<Cell> expected;
    };
    // Rows include their top line but not their bottom one, so y 160 is in row 1 and 268 is in no
    // row. Hits need not follow the drawn edges: at y 251 the left edge of (3,11) is at about x
    // 261, yet x 264 is expected to select (3,10). Likewise (227,231) is just inside the drawn
    // (2,10) but selects nothing.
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
    for (const Case& cs : cases) EXPECT_EQ(hitCell(cs.k, {cs.x, cs.y}), cs.expected) << cs.what;
}

TEST(TriangleLayoutTest, OptionClicks) {
    struct Case {
        Click click;
        std::optional<int> size;
        std::optional<Handicap> handicap;
    };
    // Both functions get every click, as the two option screens use overlapping areas with
    // different spacing. Size boxes repeat every 50 pixels and handicap boxes every 40, both
    // starting at y 133. At y 300 the offset is 167, which falls in the fourth size box (150 to
    // 190) and the fifth handicap box (160 to 190).
    const Case cases[] = {
        {{300, 150}, 1, Handicap::RedThree},
        {{160, 150}, 1, Handicap::RedThree},  // the side borders count
        {{480, 150}, 1, Handicap::RedThree},
        {{159, 150}, std::nullopt, std::nullopt},
        {{481, 150}, std::nullopt, std::nullopt},
        {{300, 132}, std::nullopt, std::nullopt},  // top and bottom borders do not
        {{300, 133}, 1, Handicap::RedThree},
        {{300, 164}, 1, std::nullopt},
        {{300, 168}, 1, std::nullopt},  // between the first two handicap boxes
        {{300, 173}, 1, Handicap::RedTwo},
        {{300, 174}, std::nullopt, Handicap::RedTwo},
        {{300, 178}, std::nullopt, Handicap::RedTwo},  // between the first two size boxes
        {{300, 183}, 2, Handicap::RedTwo},
        {{300, 300}, 4, Handicap::BlueOne},
        {{300, 373}, 5, Handicap::BlueThree},
        {{300, 374}, std::nullopt, Handicap::BlueThree},
        {{300, 403}, std::nullopt, Handicap::BlueThree},
        {{300, 404}, std::nullopt, std::nullopt},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(sizeChoiceAt(k.click), k.size) << "(" << k.click.x << "," << k.click.y << ")";
        EXPECT_EQ(handicapAt(k.click), k.handicap) << "(" << k.click.x << "," << k.click.y << ")";
    }
}

// A person's click on the board screen: the boxes, their borders and gaps, and the board.
TEST(TriangleLayoutTest, PersonsActions) {
    using Kind = Action::Kind;
    TriangleGame first;
    setUp(first, 1, Handicap::None);
    // Move 3, BLUE to move: BLUE's stone on (3,9) with territory (3,10), RED's on (3,13)
    // with territory (3,12).
    TriangleGame third = first;
    // No side is passed: the stone goes to whoever is to move, so the order of these two calls
    // decides the colours.
    place(third, {3, 9});
    place(third, {3, 13});
    const auto at = [](Cell c) { return Click{referencePoint(1, c).x, referencePoint(1, c).y}; };
    struct Case {
        const char* what;
        // Held by reference, so both games must outlive the table.
        const TriangleGame& game;
        Click click;
        std::optional<Action> expected;
    };
    // Unlike the option boxes, these leave out their side borders too: x 501 and 619 count, 500
    // and 620 do not. Taking back goes two moves back, so it needs move 3 or later.
    const Case cases[] = {
        {"ゲーム終了", first, {560, 229}, Action{Kind::End}},
        {"ゲーム終了's inner corners", first, {501, 217}, Action{Kind::End}},
        {"", first, {619, 241}, Action{Kind::End}},
        {"ゲーム終了's borders", first, {500, 229}, std::nullopt},
        {"", first, {620, 229}, std::nullopt},
        {"", first, {560, 216}, std::nullopt},
        {"", first, {560, 242}, std::nullopt},
        {"パス", first, {560, 179}, Action{Kind::Pass}},
        {"パス's bottom border", first, {560, 192}, std::nullopt},
        {"between パス and ゲーム終了", first, {560, 204}, std::nullopt},
        {"１手戻る before move 3", first, {560, 279}, std::nullopt},
        {"１手戻る", third, {560, 279}, Action{Kind::TakeBack}},
        {"１手戻る's top border", third, {560, 266}, std::nullopt},
        {"above the boxes", third, {560, 150}, std::nullopt},
        {"an empty cell", first, at({3, 11}), Action{Kind::Place, {3, 11}}},
        {"the mover's own territory", third, at({3, 10}), Action{Kind::Place, {3, 10}}},
        {"the opponent's territory", third, at({3, 12}), std::nullopt},
        {"a stone", third, at({3, 9}), std::nullopt},
        {"the base line", third, {274, 268}, std::nullopt},
        {"past the end of row 1", third, {300, 190}, std::nullopt},
    };
    for (const Case& k : cases)
        EXPECT_EQ(actionAt(k.game, k.click), k.expected) << k.what << " (" << k.click.x << "," << k.click.y << ")";
}

}  // namespace
}  // namespace tessaro::triangle
