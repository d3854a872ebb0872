/*
 * Draws lines, boxes, circles, polygons and fills as palette indices into a canvas's pixels. The
 * shapes' horizontal runs go through hline, which clips them and marks no damage, so the public
 * primitives mark the rectangle they may touch, themselves or through drawLine. Other lines go
 * pixel by pixel through setPixel, which clips too. Discs and circles share circleRows, so both
 * have the same edge. The two palettes give the colours behind the indices.
 */
#include "screen/canvas/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace tessaro {

const std::array<Rgb, 16> kGraphicsPalette = {{
    {0, 0, 0}, {128, 128, 128}, {0, 0, 128}, {0, 0, 255},
    {128, 0, 0}, {255, 0, 0}, {128, 0, 128}, {255, 0, 255},
    {0, 128, 0}, {0, 255, 0}, {0, 128, 128}, {0, 255, 255},
    {128, 128, 0}, {255, 255, 0}, {192, 192, 192}, {255, 255, 255},
}};

// The index is a sum of bits, 1 for blue, 2 for red and 4 for green: 6 is 4 + 2, green with red,
// so yellow.
const std::array<Rgb, 8> kTextPalette = {{
    {0, 0, 0}, {0, 0, 255}, {255, 0, 0}, {255, 0, 255},
    {0, 255, 0}, {0, 255, 255}, {255, 255, 0}, {255, 255, 255},
}};

namespace {

void hline(Canvas& cv, int x1, int x2, int y, int c) {
    if (y < 0 || y >= kCanvasHeight) return;
    if (x1 > x2) std::swap(x1, x2);
    x1 = std::max(x1, 0);
    x2 = std::min(x2, kCanvasWidth - 1);
    if (x1 > x2) return;
    std::fill(cv.pixels.begin() + y * kCanvasWidth + x1,
              cv.pixels.begin() + y * kCanvasWidth + x2 + 1, static_cast<std::uint8_t>(c));
}

// The midpoint circle: calls span(dy, dx) for every row offset dy in -r..r with the
// half-width dx of the circle on that row, so outline and disc agree pixel for pixel.
template <typename F>
void circleRows(int r, F&& span) {
    std::vector<int> half(r + 1, -1);
    int x = r, y = 0, err = 1 - r;
    while (x >= y) {
        // One step serves two rows by symmetry, and a row may be met more than once, so the widest
        // value is kept. With r = 2 the half-widths for rows 0, 1 and 2 come out as 2, 2 and 1.
        half[y] = std::max(half[y], x);
        half[x] = std::max(half[x], y);
        ++y;
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
    for (int dy = -r; dy <= r; ++dy) span(dy, half[std::abs(dy)]);
}

}  // namespace

void drawLine(Canvas& cv, int x1, int y1, int x2, int y2, int c) {
    cv.damage.add(rectBetween(x1, y1, x2, y2));
    if (y1 == y2) return hline(cv, x1, x2, y1, c);
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        cv.setPixel(x1, y1, c);
        if (x1 == x2 && y1 == y2) break;
        // Both tests use the error from before either step, so one round can move in x, in y or in
        // both. From (0,0) to (3,1) the pixels are (0,0), (1,0), (2,1) and (3,1).
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x1 += sx; }
        if (e2 <= dx) { err += dx; y1 += sy; }
    }
}

// Four separate lines mark only the four sides as damage, not the inside, unless Damage merges
// them.
void drawBox(Canvas& cv, int x1, int y1, int x2, int y2, int c) {
    drawLine(cv, x1, y1, x2, y1, c);
    drawLine(cv, x1, y2, x2, y2, c);
    drawLine(cv, x1, y1, x1, y2, c);
    drawLine(cv, x2, y1, x2, y2, c);
}

void fillBox(Canvas& cv, int x1, int y1, int x2, int y2, int c) {
    cv.damage.add(rectBetween(x1, y1, x2, y2));
    if (y1 > y2) std::swap(y1, y2);
    y1 = std::max(y1, 0);
    y2 = std::min(y2, kCanvasHeight - 1);
    for (int y = y1; y <= y2; ++y) hline(cv, x1, x2, y, c);
}

void drawDisc(Canvas& cv, int x, int y, int r, int c) {
    if (r < 0) return;
    cv.damage.add(rectBetween(x - r, y - r, x + r, y + r));
    circleRows(r, [&](int dy, int dx) { hline(cv, x - dx, x + dx, y + dy, c); });
}

void drawCircle(Canvas& cv, int x, int y, int r, int c) {
    if (r < 0) return;
    cv.damage.add(rectBetween(x - r, y - r, x + r, y + r));
    // Each row shows the span the next row further out does not cover, so the outline
    // stays closed (one pixel wide) also where it runs nearly horizontally.
    std::vector<int> half(2 * r + 1);
    circleRows(r, [&](int dy, int dx) { half[dy + r] = dx; });
    for (int dy = -r; dy <= r; ++dy) {
        int dx = half[dy + r];
        // With r = 2, nothing lies further out than row -2, so -1 makes inner 0 and the whole span
        // from x - 1 to x + 1 is drawn. On row -1 the row outside it reaches 1, which leaves only
        // x - 2 and x + 2.
        int outer = std::abs(dy) == r ? -1 : half[dy + r + (dy < 0 ? -1 : 1)];
        int inner = std::max(outer + 1, 0);
        if (inner > dx) inner = dx;
        hline(cv, x - dx, x - inner, y + dy, c);
        hline(cv, x + inner, x + dx, y + dy, c);
    }
}

void drawPolygon(Canvas& cv, std::span<const Point> v, int border, int fill) {
    const std::size_t n = v.size();
    if (n == 0) return;
    // Interior: pixel centres inside by the even-odd rule, row by row.
    int xmin = v[0].x, xmax = v[0].x, ymin = v[0].y, ymax = v[0].y;
    for (const Point& p : v) {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    cv.damage.add(rectBetween(xmin, ymin, xmax, ymax));  // the outline's lines fall inside
    ymin = std::max(ymin, 0);
    ymax = std::min(ymax, kCanvasHeight - 1);
    std::vector<double> xs;
    for (int y = ymin; y <= ymax; ++y) {
        // Vertices have whole coordinates, so a line through the pixel centres meets none of them:
        // a crossing lies strictly inside an edge, horizontal edges have none, and the division
        // below has no zero divisor.
        const double cy = y + 0.5;
        xs.clear();
        for (std::size_t i = 0; i < n; ++i) {
            const Point& a = v[i];
            const Point& b = v[(i + 1) % n];
            if ((a.y <= cy) == (b.y <= cy)) continue;
            xs.push_back(a.x + (cy - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Takes the pixels whose centres lie between the two crossings: 2.0 and 5.0 give
            // columns 2 to 4.
            int xa = static_cast<int>(std::ceil(xs[i] - 0.5));
            int xb = static_cast<int>(std::floor(xs[i + 1] - 0.5));
            if (xa <= xb) hline(cv, xa, xb, y, fill);
        }
    }
    // The outline is drawn after the fill so that it covers the fill's edge. The modulo closes the
    // shape, and a single vertex gives a single pixel.
    for (std::size_t i = 0; i < n; ++i) {
        const Point& a = v[i];
        const Point& b = v[(i + 1) % n];
        drawLine(cv, a.x, a.y, b.x, b.y, border);
    }
}

void floodFill(Canvas& cv, int x, int y, int fill, int border) {
    if (x < 0 || x >= kCanvasWidth || y < 0 || y >= kCanvasHeight) return;
    if (cv.pixel(x, y) == border) return;
    // Span fill over a map of visited pixels, so filling with the colour already there ends.
    std::vector<std::uint8_t> seen(kCanvasWidth * kCanvasHeight, 0);
    std::uint8_t* const px = cv.pixels.data();
    const auto b = static_cast<std::uint8_t>(border), f = static_cast<std::uint8_t>(fill);
    std::vector<Point> stack{{x, y}};
    int xmin = x, xmax = x, ymin = y, ymax = y;
    while (!stack.empty()) {
        const Point p = stack.back();
        stack.pop_back();
        std::uint8_t* row = px + p.y * kCanvasWidth;
        std::uint8_t* done = seen.data() + p.y * kCanvasWidth;
        // The same run may be seeded from several spans, so a seed can already be filled by the
        // time it is popped.
        if (done[p.x] || row[p.x] == b) continue;
        int l = p.x, r = p.x;
        while (l > 0 && !done[l - 1] && row[l - 1] != b) --l;
        while (r < kCanvasWidth - 1 && !done[r + 1] && row[r + 1] != b) ++r;
        std::fill(row + l, row + r + 1, f);
        std::fill(done + l, done + r + 1, std::uint8_t{1});
        xmin = std::min(xmin, l);
        xmax = std::max(xmax, r);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
        // One seed for every run of open pixels next to the span, above and below.
        for (const int ny : {p.y - 1, p.y + 1}) {
            if (ny < 0 || ny >= kCanvasHeight) continue;
            const std::uint8_t* nrow = px + ny * kCanvasWidth;
            const std::uint8_t* ndone = seen.data() + ny * kCanvasWidth;
            bool inRun = false;
            for (int i = l; i <= r; ++i) {
                const bool open = !ndone[i] && nrow[i] != b;
                // The seed's own widening finds the rest of its run, also beyond l and r. Open
                // pixels 3 to 5 and 8 to 9 give seeds at 3 and 8.
                if (open && !inRun) stack.push_back({i, ny});
                inRun = open;
            }
        }
    }
    cv.damage.add(rectBetween(xmin, ymin, xmax, ymax));
}

}  // namespace tessaro
