// Targets found from a hit test alone, and the arrows' way between them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "screen/focus.h"
#include "screen/glyphs/glyphs.h"
#include "tests/support/frame_check.h"

namespace tessaro {
namespace {

bool inside(Point p, int x1, int y1, int x2, int y2) { return p.x >= x1 && p.x <= x2 && p.y >= y1 && p.y <= y2; }

TEST(FocusTargets, FoundWithTheirExactEdgesAndInReadingOrder) {
    // Edges between the samples; one answer in two places; a strip three pixels wide
    // below; and a slanted shape that does not fill its bounds.
    const Classifier classify = [](Point p) {
        if (inside(p, 301, 9, 338, 30) || inside(p, 101, 9, 139, 30)) return 7;
        if (inside(p, 13, 11, 50, 27)) return 3;
        if (inside(p, 200, 103, 240, 105)) return 5;
        if (p.y >= 200 && p.y < 240 && p.x >= 400 + (p.y - 200) / 2 && p.x < 430 + (p.y - 200) / 2) return 9;
        return -1;
    };
    const std::vector<FocusTarget> t = findTargets(classify);
    ASSERT_EQ(t.size(), 4u) << "a strip between two rows of the grid is missed";
    EXPECT_EQ(t[0].answer, 3);
    EXPECT_EQ(t[1].answer, 7);
    EXPECT_EQ(t[2].answer, 7);
    EXPECT_EQ(t[3].answer, 9);
    EXPECT_EQ(t[0].bounds, rectBetween(13, 11, 50, 27));
    EXPECT_EQ(t[1].bounds, rectBetween(101, 9, 139, 30));
    EXPECT_EQ(t[2].bounds, rectBetween(301, 9, 338, 30));
    EXPECT_EQ(t[0].point, (Point{31, 19})) << "the middle";
    for (const FocusTarget& f : t) EXPECT_EQ(classify(f.point), f.answer);
    // The slanted one is framed by its own shape; a rectangle by its bounds.
    EXPECT_FALSE(focusShape(t[3], classify).inside.empty());
    EXPECT_TRUE(focusShape(t[0], classify).inside.empty());
    EXPECT_TRUE(findTargets([](Point) { return -1; }).empty());
}

TEST(FocusTargets, TheArrowsKeepToTheirLineOverOffsetCells) {
    // Columns 32 apart, every other one half a cell lower, as Hex War's lands are.
    std::vector<FocusTarget> cells;
    for (int col = 0; col < 8; ++col)
        for (int row = 0; row < 4; ++row) {
            const int x = 40 + 32 * col, y = 60 + 36 * row + (col % 2) * 18;
            cells.push_back({{x, y, 32, 36}, {x + 16, y + 18}, col * 4 + row});
        }
    FocusPlace at = focusOn(cells, 1);  // column 0, row 1
    std::vector<int> ys;
    for (int i = 0; i < 7; ++i) {
        at = moveFocus(cells, at, Event::Nav::Right);
        ys.push_back(cells[static_cast<std::size_t>(at.index)].point.y);
    }
    // Down and up again by turns about the row it started from, to the last column.
    EXPECT_EQ(ys, (std::vector<int>{132, 114, 132, 114, 132, 114, 132}));
    EXPECT_EQ(moveFocus(cells, at, Event::Nav::Right), at) << "nothing further right";
    at = moveFocus(cells, at, Event::Nav::Up);
    EXPECT_EQ(cells[static_cast<std::size_t>(at.index)].point, (Point{280, 96}));
    EXPECT_EQ(moveFocus(cells, at, Event::Nav::Next).index, (at.index + 1) % 32);
    EXPECT_EQ(moveFocus(cells, focusOn(cells, 31), Event::Nav::Next).index, 0) << "Tab goes round";
    EXPECT_EQ(moveFocus(cells, focusOn(cells, 0), Event::Nav::Previous).index, 31);
    EXPECT_EQ(moveFocus(cells, at, Event::Nav::First).index, 0);
}

// A frame whose rings cross a line of text shows above its glyphs, composed whole or
// painted by rectangle as the window and the page paint it, as it comes and as it goes;
// a black ring over a glyph on black too, where the canvas pixel under it does not change.
TEST(FocusFrame, ShowsAboveTheTextWhereverItIsPainted) {
    GlyphCache& glyphs = GlyphCache::shared();
    auto game = std::make_unique<Canvas>();
    for (int row = 4; row <= 7; ++row) putText(*game, 10, row, U"８８８８８８８８", kTextYellow);
    game->damage.clear();
    const FocusShape shape{{100, 85, 60, 40}, {}};
    auto view = std::make_unique<Canvas>(*game);
    drawFocusFrame(*view, shape);
    ASSERT_FALSE(view->aboveText.empty());

    std::vector<std::uint32_t> out(kCanvasWidth * kCanvasHeight);
    auto inkCrossed = [&](const Canvas& cv) {
        compose(cv, glyphs, out.data());
        int crossed = 0;
        for (const PixelRect& run : view->aboveText)
            for (int x = run.x; x < run.right(); ++x) {
                const std::size_t i = static_cast<std::size_t>(run.y * kCanvasWidth + x);
                crossed += out[i] != packPixel(kGraphicsPalette[view->pixels[i]], PixelOrder::Xrgb);
            }
        return crossed;
    };
    Canvas under = *view;
    under.aboveText.clear();
    ASSERT_GT(inkCrossed(under), 0) << "the text must cross the frame for the test to show anything";
    EXPECT_EQ(inkCrossed(*view), 0);

    for (const FramePainter::Options options :
         {FramePainter::Options{}, FramePainter::Options{.order = PixelOrder::Rgba, .onlyWhatDiffers = true}}) {
        testing::FrameCheck check({{640, 432}, {1920, 1296}, {500, 400}}, glyphs, options);
        Damage area;
        area.add(focusFrameArea(shape));
        ASSERT_EQ(check.present(*game, Damage::everything()), "");
        ASSERT_EQ(check.present(*view, area), "") << "the frame comes";
        ASSERT_EQ(check.present(*game, area), "") << "the frame goes";
    }
}

}  // namespace
}  // namespace tessaro
