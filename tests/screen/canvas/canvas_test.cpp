// The graphics primitives on plain canvases.
#include <gtest/gtest.h>

#include <memory>

#include "screen/canvas/canvas.h"
#include "screen/glyphs/glyphs.h"

namespace tessaro {
namespace {

// Checks the drawing primitives pixel by pixel on a blank canvas that the fixture makes afresh for
// each test, then the composed RGB output. Colours are palette indices: a test draws into cv, then
// probes single pixels or counts those of one index, so stray or missing pixels show. Primitives
// paint over what is there, so the order of the calls decides which colour a probe finds.
// Composing turns the indices into 0x00RRGGBB values and lays the text cells on top.
class Primitives : public ::testing::Test {
protected:
    // owned must stay declared before cv: members are initialised in that order, and cv binds to
    // the canvas owned holds.
    std::unique_ptr<Canvas> owned = std::make_unique<Canvas>();
    Canvas& cv = *owned;
    int count(int c) const {
        int n = 0;
        for (auto p : cv.pixels) n += p == c;
        return n;
    }
};

TEST_F(Primitives, LinesAndBoxesIncludeTheirEnds) {
    drawLine(cv, 10, 10, 20, 15, kWhite);
    EXPECT_EQ(cv.pixel(10, 10), kWhite);
    EXPECT_EQ(cv.pixel(20, 15), kWhite);
    EXPECT_EQ(count(kWhite), 11);  // one pixel per step of the longer axis
    drawBox(cv, 100, 100, 110, 120, kRed);
    for (auto [x, y] : {std::pair{100, 100}, {110, 100}, {100, 120}, {110, 120}, {105, 100}, {100, 110}})
        EXPECT_EQ(cv.pixel(x, y), kRed) << x << "," << y;
    EXPECT_EQ(cv.pixel(105, 110), kBlack);
    fillBox(cv, 210, 220, 200, 200, kBlue);  // corners in any order
    // x runs from 200 to 210 and y from 200 to 220, both ends included: 11 by 21, or 231 pixels.
    EXPECT_EQ(count(kBlue), 11 * 21);
}

TEST_F(Primitives, EverythingIsClipped) {
    drawLine(cv, -50, -50, 700, 500, kWhite);
    fillBox(cv, -10, -10, 5, 5, kRed);
    drawDisc(cv, 639, 431, 30, kBlue);
    drawCircle(cv, 0, 0, 100, kGreen);
    const Point tri[] = {{-100, -100}, {800, 10}, {10, 900}};
    drawPolygon(cv, tri, kWhite, kGrey);
    floodFill(cv, -1, 5, kRed, kWhite);
    EXPECT_EQ(cv.pixel(0, 0), kGrey);  // inside the polygon
    // The edge from (800, 10) to (10, 900) passes x = 639 near y = 191, so this corner lies
    // outside the triangle and keeps the disc's blue.
    EXPECT_EQ(cv.pixel(639, 431), kBlue);
}

TEST_F(Primitives, DiscAndCircleAgree) {
    drawDisc(cv, 100, 100, 14, kBlue);
    EXPECT_EQ(cv.pixel(114, 100), kBlue);
    EXPECT_EQ(cv.pixel(115, 100), kBlack);
    EXPECT_EQ(cv.pixel(100, 86), kBlue);
    EXPECT_EQ(cv.pixel(100, 85), kBlack);
    EXPECT_EQ(cv.pixel(110, 110), kBlue);  // 14.1 from the centre: the midpoint rule keeps it
    drawCircle(cv, 100, 100, 14, kWhite);
    EXPECT_EQ(cv.pixel(114, 100), kWhite);
    EXPECT_EQ(cv.pixel(100, 100), kBlue);  // only the outline
    // The outline is closed: a fill inside it stays inside.
    floodFill(cv, 100, 100, kRed, kWhite);
    // Only white stops the fill, so it replaces the disc's blue, and one gap in the outline would
    // let red reach this corner.
    EXPECT_EQ(cv.pixel(0, 0), kBlack);
    drawDisc(cv, 300, 300, 0, kGreen);
    EXPECT_EQ(count(kGreen), 1);
}

TEST_F(Primitives, FloodFillStopsAtItsBorder) {
    drawBox(cv, 10, 10, 50, 40, kWhite);
    drawLine(cv, 30, 11, 30, 39, kRed);  // another colour does not stop it
    floodFill(cv, 20, 20, kBlue, kWhite);
    EXPECT_EQ(cv.pixel(45, 35), kBlue);
    EXPECT_EQ(cv.pixel(30, 20), kBlue);
    EXPECT_EQ(cv.pixel(10, 10), kWhite);
    EXPECT_EQ(cv.pixel(60, 20), kBlack);
    // The interior runs from 11 to 49 across and from 11 to 39 down, 1131 pixels, the 29 of the
    // red line among them.
    EXPECT_EQ(count(kBlue), 39 * 29);
    floodFill(cv, 20, 20, kBlue, kWhite);  // filling with the colour already there ends
    floodFill(cv, 10, 20, kGreen, kWhite); // a start on the border does nothing
    EXPECT_EQ(count(kGreen), 0);
    floodFill(cv, 0, 0, kRed, kWhite);     // the whole outside
    EXPECT_EQ(cv.pixel(639, 431), kRed);
    EXPECT_EQ(cv.pixel(20, 20), kBlue);
}

TEST_F(Primitives, AdjacentPolygonsKeepTheirFills) {
    // Two triangles sharing an edge, as the triangular boards draw their cells.
    const Point up[] = {{100, 100}, {76, 136}, {124, 136}};
    const Point down[] = {{100, 100}, {148, 100}, {124, 136}};
    drawPolygon(cv, up, kWhite, kGrey);
    drawPolygon(cv, down, kWhite, kGrey);
    EXPECT_EQ(cv.pixel(100, 125), kGrey);
    EXPECT_EQ(cv.pixel(124, 110), kGrey);
    EXPECT_EQ(cv.pixel(76, 136), kWhite);
    // The white edge from (100, 100) to (124, 136) belongs to both triangles and must still be
    // whole after the second was drawn, or blue would leak into the grey at (124, 110).
    floodFill(cv, 100, 125, kBlue, kWhite);
    EXPECT_EQ(cv.pixel(100, 130), kBlue);
    EXPECT_EQ(cv.pixel(124, 110), kGrey);
    EXPECT_EQ(cv.pixel(60, 120), kBlack);
}

// The bounding box of the ink drawText leaves on a blank canvas.
struct Ink { int x1 = 9999, y1 = 9999, x2 = -1, y2 = -1; };
// With no pixel of colour c the starting values remain, so x2 is -1. Otherwise all four bounds are
// inclusive.
Ink inkOf(const Canvas& cv, int c) {
    Ink ink;
    for (int y = 0; y < kCanvasHeight; ++y)
        for (int x = 0; x < kCanvasWidth; ++x)
            if (cv.pixel(x, y) == c) {
                ink.x1 = std::min(ink.x1, x); ink.y1 = std::min(ink.y1, y);
                ink.x2 = std::max(ink.x2, x); ink.y2 = std::max(ink.y2, y);
            }
    return ink;
}

TEST_F(Primitives, ScaledTextStaysInsideItsCells) {
    GlyphCache& glyphs = GlyphCache::shared();
    // w and h are the cells' size in pixels: 8 by 18 for a half-width character and 16 by 18 for a
    // full-width one, times the scale. Two full-width characters at 3 by 2 give 2 * 16 * 3 = 96 by
    // 36.
    struct Case { const char32_t* text; int sx, sy, w, h; };
    for (const Case& c : {Case{U"戦", 2, 2, 32, 36}, Case{U"無", 1, 1, 16, 18}, Case{U"Wg", 1, 1, 16, 18},
                          Case{U"戦", 4, 2, 64, 36}, Case{U"90", 2, 1, 32, 18}, Case{U"覇者", 3, 2, 96, 36}}) {
        cv.clear();
        drawText(cv, glyphs, 100, 50, c.text, c.sx, c.sy, kYellow);
        const Ink ink = inkOf(cv, kYellow);
        // Stops here when nothing was drawn, because the 9999 and -1 of an empty Ink would pass
        // the next four checks.
        ASSERT_GE(ink.x2, 0) << "no ink";
        EXPECT_GE(ink.x1, 100);
        EXPECT_GE(ink.y1, 50);
        EXPECT_LT(ink.x2, 100 + c.w);
        EXPECT_LT(ink.y2, 50 + c.h);
        EXPECT_GT(ink.x2 - ink.x1, c.w / 3);  // it is really drawn at that size
        EXPECT_EQ(count(kYellow) + count(kBlack), kCanvasWidth * kCanvasHeight);  // strokes only
    }
}

TEST_F(Primitives, ComposeMapsEveryPaletteIndex) {
    // 7 and 16 share no factor, so any 16 neighbours in a row take all 16 indices: 0, 7, 14, 5 and
    // so on. Since 640 is a multiple of 16, the rows would be alike without i / 640, which shifts
    // each by one.
    for (int i = 0; i < kCanvasWidth * kCanvasHeight; ++i) cv.pixels[i] = static_cast<std::uint8_t>((i * 7 + i / 640) % 16);
    std::vector<std::uint32_t> rgb(kCanvasWidth * kCanvasHeight);
    compose(cv, GlyphCache::shared(), rgb.data());
    for (int i = 0; i < kCanvasWidth * kCanvasHeight; ++i) {
        const Rgb& p = kGraphicsPalette[cv.pixels[i]];
        ASSERT_EQ(rgb[i], (std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) | p.b) << i;
    }
}

TEST_F(Primitives, ComposePaintsTextOverGraphics) {
    GlyphCache& glyphs = GlyphCache::shared();
    fillBox(cv, 0, 0, 639, 431, kDarkBlue);
    putText(cv, 0, 0, U"無", kTextCyan);
    std::vector<std::uint32_t> rgb(kCanvasWidth * kCanvasHeight);
    compose(cv, glyphs, rgb.data());
    int ink = 0, other = 0;
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 16; ++x) {
            const auto p = rgb[y * kCanvasWidth + x];
            ink += p == 0x00FFFFu;
            other += p != 0x00FFFFu && p != 0x000080u;
        }
    EXPECT_GT(ink, 20);
    // Each pixel is either pure text colour or pure background; a blended edge would be counted
    // here.
    EXPECT_EQ(other, 0);
    EXPECT_EQ(rgb[300 * kCanvasWidth + 300], 0x000080u);
}

}  // namespace
}  // namespace tessaro
