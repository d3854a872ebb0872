// Frames by what changed: the damage the canvas records, composing part of the canvas,
// where the picture sits in a window of any size, the scaling, the size a window opens
// at, and painting by rectangles against painting whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "screen/picture/frame.h"
#include "screen/numbers/random.h"
#include "tests/support/frame_check.h"

namespace tessaro {

// Checks the way from a drawing call to window pixels: draws mark damage on a Canvas, compose
// turns the canvas into colours, Placement and Scaler fit those into a window, and FramePainter
// joins the steps, repainting just what the damage asks for. The tests for damage, composing and
// painting share randomDraw, whose generators have fixed seeds, so a failing draw number comes up
// again. Partial results are compared with a whole result or with rectangles worked out by hand.
// PrintTo stays outside the unnamed namespace so that GoogleTest finds it by argument-dependent
// lookup and prints rectangles readably.
void PrintTo(const PixelRect& r, std::ostream* os) { *os << r.x << "," << r.y << " " << r.w << "x" << r.h; }

namespace {

constexpr PixelRect kWhole{0, 0, kCanvasWidth, kCanvasHeight};

// In reading order, whichever order they were kept in.
std::vector<PixelRect> rectsOf(const Damage& d) {
    // Works on a copy, as the damage hands out its own list and the order in that list is not part
    // of what these tests promise.
    std::vector<PixelRect> out(d.rects().begin(), d.rects().end());
    std::sort(out.begin(), out.end(), [](const PixelRect& a, const PixelRect& b) {
        // Compares y first and x second, so rectangles on the same row come out left to right.
        return std::pair{a.y, a.x} < std::pair{b.y, b.x};
    });
    return out;
}

// True when a single rectangle holds the pixel. Right and bottom are exclusive: a rectangle at x
// 630 with width 10 holds 639 but not 640.
bool covered(const Damage& d, int x, int y) {
    return std::any_of(d.rects().begin(), d.rects().end(), [&](const PixelRect& r) {
        return x >= r.x && x < r.right() && y >= r.y && y < r.bottom();
    });
}

int below(Random& rng, int n) { return static_cast<int>(rng.fraction() * n); }

// One random drawing operation, now and then reaching past the canvas's edges.
void randomDraw(Canvas& cv, Random& rng) {
    // From -40 to 679, so shapes start left of the canvas, on it and right of it. The rows below
    // run from -40 to 471 in the same way.
    auto x = [&] { return below(rng, kCanvasWidth + 80) - 40; };
    auto y = [&] { return below(rng, kCanvasHeight + 80) - 40; };
    const int c = below(rng, 16);
    // Mixes full-width, half-width and blank text, since a full-width character takes two cells
    // and a blank one can still change what was there. The count must match the below(rng, 6) that
    // picks from it.
    static const std::u32string texts[] = {U"ＢＬＵＥ", U"RED 12", U"無角大戦", U"　", U"ｱｲｳ", U"※ 3 手目"};
    switch (below(rng, 9)) {
    case 0: drawLine(cv, x(), y(), x(), y(), c); break;
    case 1: drawBox(cv, x(), y(), x(), y(), c); break;
    case 2: {
        // Drawn once and kept, because the second corner is measured from the first: 0 to 59
        // pixels right and down, so it is never left of or above it.
        const int x0 = x(), y0 = y();
        fillBox(cv, x0, y0, x0 + below(rng, 60), y0 + below(rng, 60), c);
        break;
    }
    case 3: drawDisc(cv, x(), y(), below(rng, 30), c); break;
    case 4: drawCircle(cv, x(), y(), below(rng, 30), c); break;
    case 5: {
        const int x0 = x(), y0 = y();
        // The second corner lies up to 40 left or 39 right and 0 to 79 down, the third 0 to 79
        // right on the first one's row. Zero offsets are possible, so flat and single-point
        // triangles occur too.
        const Point tri[] = {{x0, y0}, {x0 + below(rng, 80) - 40, y0 + below(rng, 80)}, {x0 + below(rng, 80), y0}};
        drawPolygon(cv, tri, c, below(rng, 16));
        break;
    }
    case 6: floodFill(cv, x(), y(), c, below(rng, 16)); break;
    case 7: drawText(cv, GlyphCache::shared(), x(), y(), texts[below(rng, 6)], 1 + below(rng, 2), 1 + below(rng, 2), c); break;
    // Columns -2 to 81 and rows -1 to 24, so prints also start just outside the 80 x 24 cells on
    // each side. Text colours go from 0 to 7, unlike the 16 used for drawing.
    default: putText(cv, below(rng, kTextCols + 4) - 2, below(rng, kTextRows + 2) - 1, texts[below(rng, 6)], below(rng, 8));
    }
}

TEST(Damage, ClippedToTheCanvasMergedWhereCloseAndWholeWhenTooScattered) {
    Damage d;
    EXPECT_TRUE(d.empty());
    // Covers -50 to -11 both ways and so ends before the canvas; the next one starts at column
    // 640, the first beyond the right edge.
    d.add({-50, -50, 40, 40});
    d.add({kCanvasWidth, 0, 10, 10});
    EXPECT_TRUE(d.empty());  // nothing on the canvas
    // Only the part on the canvas is kept: 640 - 630 = 10 columns and 432 - 420 = 12 rows.
    d.add({630, 420, 50, 50});
    EXPECT_EQ(rectsOf(d), (std::vector<PixelRect>{{630, 420, 10, 12}}));
    d.clear();
    d.add({100, 100, 10, 10});
    d.add({105, 105, 10, 10});  // overlapping: one
    d.add({300, 300, 8, 18});   // far away: its own
    // The first two make 100 to 114 both ways, so only column 115 lies between them and this one.
    // The union runs from 100 to 123 across and keeps the 15 rows.
    d.add({116, 100, 8, 10});   // close beside the first: joins it
    EXPECT_EQ(rectsOf(d), (std::vector<PixelRect>{{100, 100, 24, 15}, {300, 300, 8, 18}}));
    // Scattered pixels: as many rectangles as it holds, then the whole canvas.
    d.clear();
    // The row and column steps are skewed so that no two pixels share a row or a column: i = 5
    // gives x = 150 + 35 = 185 and y = 100 + 25 = 125. Neighbours that were too close would merge
    // and the list would not fill up.
    for (int i = 0; i < Damage::kMaxRects; ++i) d.add({i % 4 * 150 + i / 4 * 35, i / 4 * 100 + i % 4 * 25, 1, 1});
    EXPECT_EQ(d.rects().size(), static_cast<std::size_t>(Damage::kMaxRects));
    EXPECT_FALSE(d.isEverything());
    // The last pixel of the canvas, one rectangle more than fits. The list gives way to one
    // rectangle over the whole canvas, so no damage is lost.
    d.add({639, 431, 1, 1});
    EXPECT_TRUE(d.isEverything());
    EXPECT_EQ(rectsOf(d), (std::vector<PixelRect>{kWhole}));
    // Once everything is marked, a further add changes nothing until clear().
    d.add({1, 1, 1, 1});
    EXPECT_EQ(rectsOf(d), (std::vector<PixelRect>{kWhole}));
    // Far-off corners neither overflow nor mark anything beyond the canvas.
    EXPECT_EQ(rectBetween(-2000000000, 5, 2000000000, 5), (PixelRect{-1, 5, kCanvasWidth + 2, 1}));
}

TEST(Damage, ANewOrClearedCanvasIsWholeAndDrawsOutsideItMarkNothing) {
    auto cv = std::make_unique<Canvas>();
    EXPECT_TRUE(cv->damage.isEverything());
    // A new canvas starts out fully marked, which would hide anything the draws below mark by
    // mistake.
    cv->damage.clear();
    drawLine(*cv, -10, -10, -5, -20, kWhite);
    fillBox(*cv, 700, 10, 800, 20, kWhite);
    drawDisc(*cv, -100, -100, 10, kWhite);
    drawCircle(*cv, 320, 1000, 10, kWhite);
    // Column 80 and, in the next print, row 24 are the first ones past the text grid, as cells
    // count from 0.
    putText(*cv, 80, 3, U"A", kTextWhite);
    putText(*cv, 3, 24, U"A", kTextWhite);
    floodFill(*cv, -1, 5, kRed, kWhite);
    drawText(*cv, GlyphCache::shared(), 650, 10, U"戦", 2, 2, kRed);
    EXPECT_TRUE(cv->damage.empty());
    cv->clear();
    EXPECT_TRUE(cv->damage.isEverything());
}

// Whatever a primitive or a print changes, pixel or text cell, lies in what it marked.
TEST(Damage, EveryChangeLiesInWhatWasMarked) {
    auto cv = std::make_unique<Canvas>();
    auto before = std::make_unique<Canvas>();
    Random rng(11);
    for (int i = 0; i < 1500; ++i) {
        *before = *cv;
        // Emptied before each draw, with the canvas copied just above, so the comparison covers
        // this one operation. The picture itself is kept, so later draws land on what earlier ones
        // left.
        cv->damage.clear();
        randomDraw(*cv, rng);
        for (int y = 0; y < kCanvasHeight; ++y)
            for (int x = 0; x < kCanvasWidth; ++x) {
                // Checks one direction only: a changed pixel must be marked, but a marked pixel
                // need not have changed. Damage may therefore be wider than the change, never
                // narrower.
                if (cv->pixel(x, y) == before->pixel(x, y)) continue;
                ASSERT_TRUE(covered(cv->damage, x, y)) << "draw " << i << ": pixel " << x << "," << y;
            }
        for (int row = 0; row < kTextRows; ++row)
            for (int col = 0; col < kTextCols; ++col) {
                if (cv->cell(col, row) == before->cell(col, row)) continue;
                // A text cell is not stored as pixels, so a change to it must mark its full 8 x 18
                // area. Cell 2,1 needs x 16 to 23 and y 18 to 35.
                for (int y = row * kCellHeight; y < (row + 1) * kCellHeight; ++y)
                    for (int x = col * kCellWidth; x < (col + 1) * kCellWidth; ++x)
                        ASSERT_TRUE(covered(cv->damage, x, y)) << "print " << i << ": cell " << col << "," << row;
            }
    }
}

TEST(Compose, APartIsExactlyThatPartOfTheWhole) {
    auto cv = std::make_unique<Canvas>();
    Random rng(5);
    for (int i = 0; i < 400; ++i) randomDraw(*cv, rng);
    // Prints on rows 0, 3, 6 and so on, starting at column 0 on even rows and 1 on odd ones, so
    // full-width characters begin on both even and odd columns.
    for (int row = 0; row < kTextRows; row += 3) putText(*cv, row % 2, row, U"無角大戦ＢＬＵＥ RED ※ｱｲ手目です戦", row & 7);
    std::vector<std::uint32_t> whole(kCanvasWidth * kCanvasHeight), part(whole.size());
    compose(*cv, GlyphCache::shared(), whole.data());
    // Rectangles of every shape, many cutting a full-width character in two.
    std::vector<PixelRect> areas{kWhole, {0, 0, 1, 1}, {9, 0, 7, 18}, {8, 1, 1, 17}, {639, 431, 1, 1}, {-5, -5, 20, 30}};
    // Starts on the canvas but may run past its right or bottom edge, by up to 89 columns and 59
    // rows.
    for (int i = 0; i < 300; ++i) areas.push_back({below(rng, 640), below(rng, 432), 1 + below(rng, 90), 1 + below(rng, 60)});
    for (const PixelRect& a : areas) {
        // A marker no composed pixel can equal, as composed colours leave the top byte zero. It
        // shows up any write outside the area asked for.
        std::fill(part.begin(), part.end(), 0xDEADBEEF);
        compose(*cv, GlyphCache::shared(), part.data(), a);
        // The expected area after clipping: {-5, -5, 20, 30} leaves {0, 0, 15, 25}.
        const PixelRect in = intersect(a, kWhole);
        for (int y = 0; y < kCanvasHeight; ++y)
            for (int x = 0; x < kCanvasWidth; ++x) {
                const bool inside = x >= in.x && x < in.right() && y >= in.y && y < in.bottom();
                // The part is written at its place in a buffer of the whole canvas's width, not
                // packed at the start, so both buffers use the same index.
                ASSERT_EQ(part[y * kCanvasWidth + x], inside ? whole[y * kCanvasWidth + x] : 0xDEADBEEF)
                    << "area " << a.x << "," << a.y << " " << a.w << "x" << a.h << " at " << x << "," << y;
            }
    }
}

// The page's order: the same colours, as the bytes R, G, B and 255 in memory, for the whole
// canvas and for parts of every width.
TEST(Compose, InTheCanvasOrderOfAPageTheSameColours) {
    auto cv = std::make_unique<Canvas>();
    Random rng(6);
    for (int i = 0; i < 300; ++i) randomDraw(*cv, rng);
    std::vector<std::uint32_t> xrgb(kCanvasWidth * kCanvasHeight), rgba(xrgb.size());
    compose(*cv, GlyphCache::shared(), xrgb.data());
    // These all lie on the canvas, so the loops below can use them unclipped; the last ends
    // exactly at 8 + 632 = 640.
    for (const PixelRect a : {kWhole, PixelRect{3, 5, 1, 7}, PixelRect{101, 40, 77, 30}, PixelRect{8, 0, 632, 432}}) {
        compose(*cv, GlyphCache::shared(), rgba.data(), a, PixelOrder::Rgba);
        for (int y = a.y; y < a.bottom(); ++y)
            for (int x = a.x; x < a.right(); ++x) {
                const std::uint32_t p = xrgb[y * kCanvasWidth + x];
                std::uint8_t bytes[4];
                // Copying the bytes out tests their order in memory, which a comparison of
                // integers would leave to the machine's byte order.
                std::memcpy(bytes, &rgba[y * kCanvasWidth + x], 4);
                // Colour 0x123456 must be stored as 0x12, 0x34, 0x56, 255. The first shift has no
                // mask, so a nonzero top byte in the plain order fails here as well.
                ASSERT_EQ((std::array<int, 4>{bytes[0], bytes[1], bytes[2], bytes[3]}),
                          (std::array<int, 4>{static_cast<int>(p >> 16), static_cast<int>(p >> 8 & 0xFF),
                                              static_cast<int>(p & 0xFF), 255}))
                    << x << "," << y;
            }
    }
}

TEST(Placement, WholeNumberScalesWhereTheCanvasFitsElseItsShapeKept) {
    struct Case {
        Size window;
        PixelRect picture;
        int scale;
    };
    // Scale 0 means smaller than the canvas. Spare room is halved and rounded down: 1400 x 950 at
    // 2x leaves 120 and 86, so the picture starts at 60,43. At 500 x 400 the width decides: 500 *
    // 432 / 640 = 337 rows, and (400 - 337) / 2 = 31 above.
    const Case cases[] = {
        {{640, 432}, {0, 0, 640, 432}, 1},
        {{1280, 864}, {0, 0, 1280, 864}, 2},
        {{1400, 950}, {60, 43, 1280, 864}, 2},
        {{1920, 1080}, {320, 108, 1280, 864}, 2},
        {{3840, 2160}, {320, 0, 3200, 2160}, 5},
        {{639, 432}, {0, 0, 639, 431}, 0},
        {{320, 216}, {0, 0, 320, 216}, 0},
        {{500, 400}, {0, 31, 500, 337}, 0},
        {{1000, 300}, {278, 0, 444, 300}, 0},
        {{160, 108}, {0, 0, 160, 108}, 0},
        {{0, 0}, {0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        const Placement p = Placement::fit(c.window);
        EXPECT_EQ(p.picture, c.picture) << c.window.w << "x" << c.window.h;
        EXPECT_EQ(p.scale, c.scale) << c.window.w << "x" << c.window.h;
    }
}

// A click lands on the canvas pixel the window shows under it, at every size.
TEST(Placement, AWindowPixelMapsToACanvasPixelItShows) {
    const Size sizes[] = {{160, 108}, {161, 109}, {200, 300}, {318, 214}, {320, 240}, {500, 400}, {639, 431},
                          {640, 432}, {641, 500}, {1280, 864}, {1400, 950}, {1920, 1080}, {3840, 2160}};
    for (const Size s : sizes) {
        const Placement p = Placement::fit(s);
        // Skips through big windows to save time. 7 shares no factor with the scales 2 and 5 met
        // there, so the samples still reach every position inside an enlarged pixel.
        const int step = s.w > 1000 ? 7 : 1;
        for (int wy = 0; wy < s.h; wy += step)
            for (int wx = 0; wx < s.w; wx += step) {
                const std::optional<Point> c = p.toCanvas(wx, wy);
                const bool inPicture = wx >= p.picture.x && wx < p.picture.right() && wy >= p.picture.y &&
                                       wy < p.picture.bottom();
                // Outside the picture there is no canvas pixel, so a click on the black surround
                // gives no point.
                ASSERT_EQ(c.has_value(), inPicture) << s.w << "x" << s.h << " at " << wx << "," << wy;
                if (!c) continue;
                ASSERT_TRUE(c->x >= 0 && c->x < kCanvasWidth && c->y >= 0 && c->y < kCanvasHeight);
                // Goes back from canvas to window and asks that the result contains the starting
                // pixel. Equality would be too strict: enlarged, a canvas pixel fills several
                // window pixels, and reduced, several canvas pixels share one.
                const PixelRect shows = p.toWindow({c->x, c->y, 1, 1});
                ASSERT_TRUE(wx >= shows.x && wx < shows.right() && wy >= shows.y && wy < shows.bottom())
                    << s.w << "x" << s.h << ": window " << wx << "," << wy << " to canvas " << c->x << "," << c->y;
            }
    }
}

// Holds a source frame of canvas size and the window it is scaled into. A test fills frame, calls
// scaled() with a size, then reads the result through at() with that same size, as the size gives
// the row length.
class Scaling : public ::testing::Test {
protected:
    std::vector<std::uint32_t> frame = std::vector<std::uint32_t>(kCanvasWidth * kCanvasHeight);
    std::vector<std::uint32_t> window;
    PixelTarget scaled(Size s) {
        // Refilled with a marker on each call, so a pixel that neither drawing step reaches keeps
        // a value the tests reject. This may also move the buffer, which ends the use of an
        // earlier call's target.
        window.assign(static_cast<std::size_t>(s.w) * s.h, 0xDEADBEEF);
        const PixelTarget t{window.data(), s.w, s.h, s.w};
        const Scaler scaler(Placement::fit(s));
        // draw() fills the picture; the margins around it come from this call and must be black.
        scaler.drawSurround(t);
        scaler.draw(frame.data(), kWhole, t);
        return t;
    }
    std::uint32_t at(Size s, int x, int y) const { return window[static_cast<std::size_t>(y) * s.w + x]; }
};

TEST_F(Scaling, WholeNumberScalesRepeatEveryPixelBlackAround) {
    Random rng(3);
    // Any 24-bit colour, top byte zero, so neighbouring pixels almost surely differ and a shift by
    // one pixel is noticed.
    for (auto& p : frame) p = static_cast<std::uint32_t>(rng.fraction() * 0x1000000);
    for (const Size s : {Size{640, 432}, Size{1280, 864}, Size{1400, 950}, Size{1920, 1296}, Size{3840, 2160}}) {
        scaled(s);
        const Placement p = Placement::fit(s);
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x) {
                const std::optional<Point> c = p.toCanvas(x, y);
                ASSERT_EQ(at(s, x, y), c ? frame[c->y * kCanvasWidth + c->x] : 0u) << s.w << "x" << s.h << " " << x << "," << y;
            }
    }
}

TEST_F(Scaling, BelowOneAveragesTheAreaCovered) {
    Random rng(4);
    for (auto& p : frame) p = static_cast<std::uint32_t>(rng.fraction() * 0x1000000);
    const Size half{320, 216};  // every window pixel covers exactly 2 x 2 canvas pixels
    scaled(half);
    for (int y = 0; y < half.h; ++y)
        for (int x = 0; x < half.w; ++x) {
            std::uint32_t expected = 0;
            // Averages each channel on its own, so that no carry passes from one colour into the
            // next.
            for (int shift : {16, 8, 0}) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) sum += (frame[(2 * y + dy) * kCanvasWidth + 2 * x + dx] >> shift) & 0xFF;
                // Adding 2 before dividing by 4 rounds to nearest, halves up: a sum of 9 gives 2,
                // a sum of 10 gives 3.
                expected |= static_cast<std::uint32_t>((sum + 2) / 4) << shift;
            }
            ASSERT_EQ(at(half, x, y), expected) << x << "," << y;
        }
    // One colour stays that colour exactly at any size.
    std::fill(frame.begin(), frame.end(), 0x808080u);
    // Here a window pixel covers a fraction of canvas pixels, 1.28 across at width 500. The
    // weights must add up to exactly one, or flat grey would drift.
    for (const Size s : {Size{500, 400}, Size{161, 109}, Size{639, 431}}) {
        scaled(s);
        const PixelRect pic = Placement::fit(s).picture;
        for (int y = pic.y; y < pic.bottom(); ++y)
            for (int x = pic.x; x < pic.right(); ++x) ASSERT_EQ(at(s, x, y), 0x808080u) << s.w << "x" << s.h;
    }
}

// Dropping pixels loses 1-pixel strokes; averaging keeps each one, fainter the smaller the
// window: at least half its share of a window pixel shows.
TEST_F(Scaling, BelowOneEveryOnePixelStrokeShows) {
    constexpr int kSpacing = 12;
    std::fill(frame.begin(), frame.end(), 0u);
    for (int y = 3; y < kCanvasHeight; y += kSpacing)
        for (int x = 0; x < kCanvasWidth; ++x) frame[y * kCanvasWidth + x] = 0xFFFFFF;
    for (int x = 3; x < kCanvasWidth; x += kSpacing)
        for (int y = 0; y < kCanvasHeight; ++y) frame[y * kCanvasWidth + x] = 0xFFFFFF;
    for (int w = 160; w < kCanvasWidth; w += 17) {
        const Size s{w, w * kCanvasHeight / kCanvasWidth};
        scaled(s);
        const Placement p = Placement::fit(s);
        // At width 160 a stroke covers a quarter of a window pixel. If it straddles two, the
        // fuller one still gets half of that: 255 * 160 / 1280 = 31, less 1 for rounding, so 30.
        const std::uint32_t faintest = 255u * p.picture.w / (2 * kCanvasWidth) - 1;
        // Looks through all window pixels the canvas pixel touches, since the stroke may be split
        // between them. One channel is enough, as the strokes are white on black.
        auto brightest = [&](PixelRect r) {
            std::uint32_t most = 0;
            for (int y = r.y; y < r.bottom(); ++y)
                for (int x = r.x; x < r.right(); ++x) most = std::max(most, at(s, x, y) & 0xFF);
            return most;
        };
        // Between two crossings, away from the other lines.
        for (int line = 3; line < kCanvasHeight; line += kSpacing)
            EXPECT_GE(brightest(p.toWindow({8, line, 1, 1})), faintest) << w << ": row " << line;
        // Row 9 keeps clear of the strokes at rows 3 and 15 even at width 160, where its window
        // pixel covers canvas rows 8 to 11.
        for (int line = 3; line < kCanvasWidth; line += kSpacing)
            EXPECT_GE(brightest(p.toWindow({line, 9, 1, 1})), faintest) << w << ": column " << line;
    }
}

TEST(OpeningSize, TheFrameFitsTheUsableArea) {
    // The title's height comes first, then a side, the bottom and the other side: openbox takes 25
    // rows and 2 columns from the usable area.
    const Borders none{}, openbox{20, 1, 5, 1}, thick{30, 4, 4, 4};
    struct Case {
        int scale;
        Size usable;
        Borders borders;
        Size expected;
    };
    // The scale asked for is an upper limit, lowered until picture and borders fit. With openbox
    // on 640 x 432, 638 x 407 is left; the height decides, and 407 * 640 / 432 gives 602 columns.
    const Case cases[] = {
        {1, {1600, 1000}, none, {640, 432}},
        {2, {1600, 1000}, none, {1280, 864}},
        {8, {1600, 1000}, none, {1280, 864}},
        {8, {3840, 2160}, none, {3200, 2160}},
        {8, {3840, 2160}, openbox, {2560, 1728}},  // 5x leaves the frame's bottom off the screen
        {5, {3840, 2130}, none, {2560, 1728}},     // a panel takes 30 rows
        {2, {1366, 728}, thick, {640, 432}},
        {1, {640, 432}, none, {640, 432}},
        {1, {640, 432}, openbox, {602, 407}},      // not even 1x: the canvas's shape, frame included
        {1, {320, 240}, none, {320, 216}},
        {3, {320, 240}, openbox, {318, 214}},
        {1, {240, 320}, openbox, {238, 160}},
        {1, {100, 80}, none, kSmallestWindow},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(openingSize(c.scale, c.usable, c.borders), c.expected)
            << "scale " << c.scale << " on " << c.usable.w << "x" << c.usable.h << " with a " << c.borders.top
            << "-row title";
    }
}

// Painting by what changed shows, frame after frame, what painting the whole shows, and a
// small change paints a small part of the window; as the window paints, and as the page
// does, in its canvas's order, redoing only what differs within what was marked (now and
// then the whole canvas, as a game redrawing its board marks it).
TEST(FramePainter, ByRectanglesShowsWhatTheWholeShows) {
    for (const FramePainter::Options options :
         {FramePainter::Options{}, FramePainter::Options{.order = PixelOrder::Rgba, .onlyWhatDiffers = true}}) {
        testing::FrameCheck check({{640, 432}, {1280, 864}, {1920, 1296}, {500, 400}, {160, 108}, {641, 433}},
                                  GlyphCache::shared(), options);
        auto cv = std::make_unique<Canvas>();
        Random rng(8);
        for (int frame = 0; frame < 250; ++frame) {
            if (frame % 60 == 59) cv->clear();
            // One to six draws for each frame, as the count starts at 0 to 5 and the loop still
            // runs at 0.
            for (int n = below(rng, 6); n >= 0; --n) randomDraw(*cv, rng);
            if (frame % 7 == 3) cv->damage.addEverything();
            // Copied before the canvas's own damage is cleared, so this frame keeps its marks and
            // the next one starts with none.
            const Damage damage = cv->damage;
            cv->damage.clear();
            ASSERT_EQ(check.present(*cv, damage), "") << (options.onlyWhatDiffers ? "as the page paints" : "");
        }
    }
}

// A board redrawn whole for a stone: only the stone is painted; a text cell that changed
// within what was marked, its cell and what its glyph reaches; nothing, when nothing
// differs. A lost window is still painted whole.
TEST(FramePainter, RedoingOnlyWhatDiffersPaintsOnlyTheChange) {
    GlyphCache& glyphs = GlyphCache::shared();
    auto cv = std::make_unique<Canvas>();
    // Repaints the same board from scratch and then applies the change. The full-canvas fillBox
    // marks everything, so the painter can find the small difference only by comparing. A change
    // is gone at the next redraw unless it is made again.
    auto redraw = [&](auto change) {
        cv->damage.clear();
        fillBox(*cv, 0, 0, 639, 431, kDarkGreen);
        drawDisc(*cv, 100, 100, 14, kBlue);
        putText(*cv, 10, 20, U"ＢＬＵＥ", kTextWhite);
        change();
    };
    for (const Size s : {Size{640, 432}, Size{1920, 1296}, Size{500, 400}}) {
        FramePainter painter({.order = PixelOrder::Rgba, .onlyWhatDiffers = true});
        std::vector<std::uint32_t> window(static_cast<std::size_t>(s.w) * s.h);
        const PixelTarget t{window.data(), s.w, s.h, s.w};
        const Placement place = Placement::fit(s);
        redraw([] {});
        // Gives the painter a first full frame, against which the later ones are compared.
        painter.paint(*cv, Damage::everything(), glyphs, t);
        // Copies the result into a vector, since std::span has no == for the comparisons below.
        auto painted = [&] {
            const std::span<const PixelRect> rects = painter.paint(*cv, cv->damage, glyphs, t);
            return std::vector<PixelRect>(rects.begin(), rects.end());
        };
        redraw([] {});
        EXPECT_EQ(painted(), std::vector<PixelRect>{}) << s.w << "x" << s.h;
        redraw([&] { drawDisc(*cv, 300, 200, 14, kYellow); });
        // A disc of radius 14 reaches from 286 to 314 across and 186 to 214 down, 29 pixels each
        // way with its centre.
        EXPECT_EQ(painted(), std::vector<PixelRect>{place.toWindow({286, 186, 29, 29})}) << s.w << "x" << s.h;
        redraw([&] {
            // Draws the same disc again so that it does not differ from the last frame. Without it
            // the board's green would return there and a second area would be painted.
            drawDisc(*cv, 300, 200, 14, kYellow);
            putText(*cv, 12, 20, U"Ｒ", kTextWhite);  // in place of Ｌ
        });
        // Ｌ's two cells, and as far as a glyph drawn from the second may reach.
        EXPECT_EQ(painted(), std::vector<PixelRect>{place.toWindow({96, 360, 40, 18})}) << s.w << "x" << s.h;
        // After this the painter no longer relies on what the window held, so it paints the full
        // window, surround included, though the canvas is unchanged.
        painter.reset();
        EXPECT_EQ(painted(), (std::vector<PixelRect>{{0, 0, s.w, s.h}})) << s.w << "x" << s.h;
    }
}

TEST(FramePainter, AnotherCanvasOverItAndBackNewSizesAndLostPixels) {
    GlyphCache& glyphs = GlyphCache::shared();
    auto game = std::make_unique<Canvas>();
    auto overlay = std::make_unique<Canvas>();
    Random rng(9);
    for (int i = 0; i < 200; ++i) randomDraw(*game, rng);
    for (int i = 0; i < 200; ++i) randomDraw(*overlay, rng);
    testing::FrameCheck check({{640, 432}, {1920, 1296}, {500, 400}}, glyphs);
    // Each switch of canvas passes full damage, because a canvas records its own draws and not how
    // it differs from the other one.
    ASSERT_EQ(check.present(*game, Damage::everything()), "");
    ASSERT_EQ(check.present(*overlay, Damage::everything()), "");
    ASSERT_EQ(check.present(*game, Damage::everything()), "");
    game->damage.clear();
    drawDisc(*game, 100, 100, 10, kRed);
    ASSERT_EQ(check.present(*game, game->damage), "");

    // A window whose size or pixels changed is painted whole, whatever the damage says.
    FramePainter painter;
    std::vector<std::uint32_t> a(640 * 432), b(1280 * 864);
    EXPECT_EQ(painter.paint(*game, game->damage, glyphs, {a.data(), 640, 432, 640}).size(), 1u);
    EXPECT_EQ(painter.paint(*game, game->damage, glyphs, {b.data(), 1280, 864, 1280})[0], (PixelRect{0, 0, 1280, 864}));
    // Same buffer and size as the call before, so the damage counts again: the disc covers 90 to
    // 110, which is {90, 90, 21, 21}, and doubles to {180, 180, 42, 42}.
    EXPECT_EQ(painter.paint(*game, game->damage, glyphs, {b.data(), 1280, 864, 1280})[0], (PixelRect{180, 180, 42, 42}));
    painter.reset();
    EXPECT_EQ(painter.paint(*game, game->damage, glyphs, {b.data(), 1280, 864, 1280})[0], (PixelRect{0, 0, 1280, 864}));
}

TEST(FramePainter, AOneCellChangePaintsOnlyThatCellAtAnyScale) {
    GlyphCache& glyphs = GlyphCache::shared();
    auto cv = std::make_unique<Canvas>();
    for (const Size s : {Size{640, 432}, Size{3840, 2160}, Size{500, 400}}) {
        FramePainter painter;
        std::vector<std::uint32_t> window(static_cast<std::size_t>(s.w) * s.h);
        const PixelTarget t{window.data(), s.w, s.h, s.w};
        painter.paint(*cv, Damage::everything(), glyphs, t);
        cv->damage.clear();
        // From the second size on, the cell already holds this 7. The print still has to mark it,
        // and this painter, with default options, goes by the marks rather than by differences.
        putText(*cv, 40, 12, U"7", kTextYellow);
        const std::span<const PixelRect> painted = painter.paint(*cv, cv->damage, glyphs, t);
        ASSERT_EQ(painted.size(), 1u);
        // Column 40 and row 12 start at 40 * 8 = 320 and 12 * 18 = 216. At 3840 x 2160, scale 5
        // with a left margin of 320, that becomes {1920, 1080, 40, 90}.
        EXPECT_EQ(painted[0], Placement::fit(s).toWindow({320, 216, 8, 18})) << s.w << "x" << s.h;
    }
}

}  // namespace
}  // namespace tessaro
