#include "screen/focus.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <limits>

namespace tessaro {

namespace {

constexpr int kGridW = kCanvasWidth / kTargetGrid, kGridH = kCanvasHeight / kTargetGrid;
constexpr int kOffset = kTargetGrid / 2;  // a sample sits in the middle of its grid cell
constexpr int sampleX(int i) { return kTargetGrid * i + kOffset; }
constexpr int sampleY(int j) { return kTargetGrid * j + kOffset; }

// One connected run of samples with one answer: its cells, first to last in `cells`.
struct Part {
    int answer;
    std::size_t first, count;
    int i0, i1, j0, j1;  // the grid cells it spans
};

// How far an edge reaches beyond its last sample, pixel by pixel, up to the next sample:
// from `from` in steps of `step` while the pixel keeps the answer, but not past `limit`.
template <typename At>
int reach(int from, int step, int limit, int answer, At at, const Classifier& classify) {
    int v = from;
    while (v != limit && classify(at(v + step)) == answer) v += step;
    return v;
}

}  // namespace

std::vector<FocusTarget> findTargets(const Classifier& classify) {
    // Every other sample each way first; a sample between two (or four) of those that agree
    // is taken to agree with them, the others are asked.
    std::vector<int> answers(kGridW * kGridH);
    auto ask = [&](int i, int j) { answers[j * kGridW + i] = classify({sampleX(i), sampleY(j)}); };
    auto agree = [&](int i1, int j1, int i2, int j2) {
        return i2 < kGridW && j2 < kGridH && answers[j1 * kGridW + i1] == answers[j2 * kGridW + i2];
    };
    for (int j = 0; j < kGridH; j += 2)
        for (int i = 0; i < kGridW; i += 2) ask(i, j);
    for (int j = 0; j < kGridH; ++j)
        for (int i = j % 2 == 0 ? 1 : 0; i < kGridW; i += j % 2 == 0 ? 2 : 1) {
            bool same = false;
            if (j % 2 == 0) same = agree(i - 1, j, i + 1, j);
            else if (i % 2 == 0) same = agree(i, j - 1, i, j + 1);
            else same = agree(i - 1, j - 1, i + 1, j - 1) && agree(i - 1, j - 1, i - 1, j + 1) && agree(i - 1, j - 1, i + 1, j + 1);
            if (same) answers[j * kGridW + i] = answers[(j - j % 2) * kGridW + i - i % 2];
            else ask(i, j);
        }

    // Connected runs of one answer, four ways on the grid.
    std::vector<int> partOf(answers.size(), -1);
    std::vector<int> cells;
    cells.reserve(answers.size());
    std::vector<Part> parts;
    for (std::size_t k = 0; k < answers.size(); ++k) {
        if (answers[k] < 0 || partOf[k] >= 0) continue;
        const int answer = answers[k];
        Part part{answer, cells.size(), 0, kGridW, -1, kGridH, -1};
        const int index = static_cast<int>(parts.size());
        partOf[k] = index;
        cells.push_back(static_cast<int>(k));
        for (std::size_t q = part.first; q < cells.size(); ++q) {
            const int c = cells[q], i = c % kGridW, j = c / kGridW;
            part.i0 = std::min(part.i0, i), part.i1 = std::max(part.i1, i);
            part.j0 = std::min(part.j0, j), part.j1 = std::max(part.j1, j);
            const int next[4][2] = {{i - 1, j}, {i + 1, j}, {i, j - 1}, {i, j + 1}};
            for (const auto& n : next) {
                if (n[0] < 0 || n[0] >= kGridW || n[1] < 0 || n[1] >= kGridH) continue;
                const int m = n[1] * kGridW + n[0];
                if (answers[m] != answer || partOf[m] >= 0) continue;
                partOf[m] = index;
                cells.push_back(m);
            }
        }
        part.count = cells.size() - part.first;
        parts.push_back(part);
    }

    std::vector<FocusTarget> targets;
    targets.reserve(parts.size());
    for (std::size_t p = 0; p < parts.size(); ++p) {
        const Part& part = parts[p];
        // Each edge from the samples that make it, out to the last pixel with the answer.
        int left = sampleX(part.i0), right = sampleX(part.i1), top = sampleY(part.j0), bottom = sampleY(part.j1);
        for (std::size_t q = part.first; q < part.first + part.count; ++q) {
            const int i = cells[q] % kGridW, j = cells[q] / kGridW;
            const int x = sampleX(i), y = sampleY(j);
            auto row = [y](int v) { return Point{v, y}; };
            auto column = [x](int v) { return Point{x, v}; };
            if (i == part.i0) left = std::min(left, reach(x, -1, std::max(0, x - kTargetGrid + 1), part.answer, row, classify));
            if (i == part.i1)
                right = std::max(right, reach(x, 1, std::min(kCanvasWidth - 1, x + kTargetGrid - 1), part.answer, row, classify));
            if (j == part.j0) top = std::min(top, reach(y, -1, std::max(0, y - kTargetGrid + 1), part.answer, column, classify));
            if (j == part.j1)
                bottom = std::max(bottom, reach(y, 1, std::min(kCanvasHeight - 1, y + kTargetGrid - 1), part.answer, column, classify));
        }
        FocusTarget t{rectBetween(left, top, right, bottom), {}, part.answer};
        // The middle, if it is this target's; else its sample nearest to the middle.
        const Point middle{left + (right - left) / 2, top + (bottom - top) / 2};
        const int cell = (middle.y / kTargetGrid) * kGridW + middle.x / kTargetGrid;
        if (classify(middle) == part.answer && (partOf[cell] == static_cast<int>(p) || answers[cell] != part.answer)) {
            t.point = middle;
        } else {
            long long best = std::numeric_limits<long long>::max();
            for (std::size_t q = part.first; q < part.first + part.count; ++q) {
                const Point s{sampleX(cells[q] % kGridW), sampleY(cells[q] / kGridW)};
                const long long dx = s.x - middle.x, dy = s.y - middle.y, d = dx * dx + dy * dy;
                if (d < best) best = d, t.point = s;
            }
        }
        targets.push_back(t);
    }

    // Reading order: lines from the top, each from the left. A target joins the line of the
    // one that began it when each one's middle is level with the other.
    std::sort(targets.begin(), targets.end(), [](const FocusTarget& a, const FocusTarget& b) {
        return a.point.y != b.point.y ? a.point.y < b.point.y : a.point.x < b.point.x;
    });
    auto level = [](const FocusTarget& a, const FocusTarget& b) {
        return a.point.y >= b.bounds.y && a.point.y < b.bounds.bottom() && b.point.y >= a.bounds.y &&
               b.point.y < a.bounds.bottom();
    };
    for (std::size_t start = 0; start < targets.size();) {
        std::size_t end = start + 1;
        while (end < targets.size() && level(targets[end], targets[start])) ++end;
        std::sort(targets.begin() + static_cast<std::ptrdiff_t>(start), targets.begin() + static_cast<std::ptrdiff_t>(end),
                  [](const FocusTarget& a, const FocusTarget& b) {
                      return a.point.x != b.point.x ? a.point.x < b.point.x : a.point.y < b.point.y;
                  });
        start = end;
    }
    return targets;
}

long long squaredDistance(const PixelRect& r, Point p) {
    const long long dx = std::max({r.x - p.x, 0, p.x - (r.right() - 1)});
    const long long dy = std::max({r.y - p.y, 0, p.y - (r.bottom() - 1)});
    return dx * dx + dy * dy;
}

int targetNear(std::span<const FocusTarget> targets, Point p) {
    int best = -1;
    long long bestDistance = std::numeric_limits<long long>::max();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const long long d = squaredDistance(targets[i].bounds, p);
        if (d < bestDistance) best = static_cast<int>(i), bestDistance = d;
    }
    return best;
}

FocusPlace moveFocus(std::span<const FocusTarget> targets, FocusPlace from, Event::Nav key) {
    const int n = static_cast<int>(targets.size());
    if (n == 0) return {};
    if (from.index < 0 || from.index >= n) return focusOn(targets, 0);
    switch (key) {
    case Event::Nav::First: return focusOn(targets, 0);
    case Event::Nav::Next: return focusOn(targets, (from.index + 1) % n);
    case Event::Nav::Previous: return focusOn(targets, (from.index + n - 1) % n);
    case Event::Nav::Activate: return from;
    case Event::Nav::Left:
    case Event::Nav::Right:
    case Event::Nav::Up:
    case Event::Nav::Down: break;
    }
    const bool horizontal = key == Event::Nav::Left || key == Event::Nav::Right;
    const int sign = key == Event::Nav::Right || key == Event::Nav::Down ? 1 : -1;
    const Point at = targets[static_cast<std::size_t>(from.index)].point;
    // Along the key's axis, and across it from the line kept.
    auto along = [&](Point p) { return sign * (horizontal ? p.x - at.x : p.y - at.y); };
    auto across = [&](Point p) { return std::abs(horizontal ? p.y - from.anchor.y : p.x - from.anchor.x); };
    // In line: the target's extent across the axis holds the line kept.
    auto inLine = [&](const PixelRect& r) {
        const int v = horizontal ? from.anchor.y : from.anchor.x;
        return horizontal ? v >= r.y && v < r.bottom() : v >= r.x && v < r.right();
    };
    // The nearest in line wins; with none in line, the nearest counting the distance
    // across twice.
    int best = -1;
    bool bestInLine = false;
    long long bestKey1 = 0, bestKey2 = 0;
    for (int i = 0; i < n; ++i) {
        const FocusTarget& t = targets[static_cast<std::size_t>(i)];
        const long long a = along(t.point);
        if (i == from.index || a <= 0) continue;
        const bool line = inLine(t.bounds);
        const long long c = across(t.point);
        const long long k1 = line ? a : a + 2 * c, k2 = c;
        const bool better = best < 0 || (line && !bestInLine) ||
                            (line == bestInLine && (k1 < bestKey1 || (k1 == bestKey1 && k2 < bestKey2)));
        if (better) best = i, bestInLine = line, bestKey1 = k1, bestKey2 = k2;
    }
    if (best < 0) return from;
    const Point p = targets[static_cast<std::size_t>(best)].point;
    return {best, horizontal ? Point{p.x, from.anchor.y} : Point{from.anchor.x, p.y}};
}

FocusShape focusShape(const FocusTarget& t, const Classifier& classify) {
    FocusShape shape{t.bounds, {}};
    if (t.bounds.area() > kShapedFrameArea) return shape;
    std::vector<bool> inside(static_cast<std::size_t>(t.bounds.area()));
    bool full = true;
    for (int y = 0; y < t.bounds.h; ++y)
        for (int x = 0; x < t.bounds.w; ++x) {
            const bool own = classify({t.bounds.x + x, t.bounds.y + y}) == t.answer;
            inside[static_cast<std::size_t>(y * t.bounds.w + x)] = own;
            full = full && own;
        }
    if (!full) shape.inside = std::move(inside);
    return shape;
}

namespace {

// The frame's rings, from the innermost: two inside the target's edge, its edge, two out.
// A small target (a text cell, a small cell) gets them three pixels further out.
constexpr int kFrameColours[] = {kBlack, kWhite, kWhite, kWhite, kBlack};
constexpr int kRings = static_cast<int>(std::size(kFrameColours));
constexpr int kRingsInside = 2;
int firstRing(const FocusShape& s) { return (s.bounds.w < 20 || s.bounds.h < 20 ? 3 : 0) - kRingsInside; }
// How far out of the bounds the last ring goes.
int reachOut(const FocusShape& s) { return firstRing(s) + kRings - 1; }

PixelRect grown(const PixelRect& r, int by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

// Over a w x h area, each pixel's distance (as a king moves on a chessboard) to the nearest
// pixel where `is` holds, up to `most` (further: most + 1).
template <typename Is>
std::vector<int> distances(int w, int h, int most, Is is) {
    const auto at = [w](int x, int y) { return static_cast<std::size_t>(y * w + x); };
    std::vector<int> across(static_cast<std::size_t>(w * h), most + 1), d(across.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int dx = -std::min(most, x); dx <= most && x + dx < w; ++dx)
                if (is(x + dx, y)) across[at(x, y)] = std::min(across[at(x, y)], std::abs(dx));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int best = most + 1;
            for (int dy = -std::min(most, y); dy <= most && y + dy < h; ++dy)
                best = std::min(best, std::max(std::abs(dy), across[at(x, y + dy)]));
            d[at(x, y)] = best;
        }
    return d;
}

}  // namespace

PixelRect focusFrameArea(const FocusShape& s) {
    PixelRect r = grown(s.bounds, std::max(0, reachOut(s)));
    if (!s.inside.empty()) return intersect(r, {0, 0, kCanvasWidth, kCanvasHeight});
    // Kept inside the canvas, and never smaller than the frame itself.
    r.w = std::min(r.w, kCanvasWidth);
    r.h = std::min(r.h, kCanvasHeight);
    r.x = std::clamp(r.x, 0, kCanvasWidth - r.w);
    r.y = std::clamp(r.y, 0, kCanvasHeight - r.h);
    return r;
}

void drawFocusFrame(Canvas& cv, const FocusShape& s) {
    // Above the text layer too, run by run: a glyph beside the target never crosses its frame.
    auto above = [&cv](int x, int y, int w) {
        const PixelRect run = intersect({x, y, w, 1}, {0, 0, kCanvasWidth, kCanvasHeight});
        if (!run.empty()) cv.aboveText.push_back(run);
    };
    const int out = reachOut(s);
    if (s.inside.empty()) {
        // A rectangle: each ring a box, the outermost at the edge of the frame's area.
        const PixelRect r = focusFrameArea(s);
        for (int i = 0; i < kRings; ++i) {
            const int in = kRings - 1 - i;  // from the area's edge
            const int x0 = r.x + in, y0 = r.y + in, x1 = r.right() - 1 - in, y1 = r.bottom() - 1 - in;
            drawBox(cv, x0, y0, x1, y1, kFrameColours[i]);
        }
        // The rings' tops and bottoms fill whole rows; between them, their sides.
        for (int y = r.y; y < r.bottom(); ++y) {
            if (y - r.y < kRings || r.bottom() - 1 - y < kRings) {
                above(r.x, y, r.w);
            } else {
                above(r.x, y, kRings);
                above(r.right() - kRings, y, kRings);
            }
        }
        return;
    }
    // Another shape: each ring at a distance from its edge, so that a straight edge gets
    // straight lines and a slanted edge slanted ones.
    const PixelRect area = grown(s.bounds, out);
    auto own = [&s, out](int x, int y) {
        x -= out, y -= out;
        return x >= 0 && y >= 0 && x < s.bounds.w && y < s.bounds.h &&
               s.inside[static_cast<std::size_t>(y * s.bounds.w + x)];
    };
    const std::vector<int> toShape = distances(area.w, area.h, out, own);
    const std::vector<int> toOutside =
        distances(area.w, area.h, kRingsInside + 1, [&own](int x, int y) { return !own(x, y); });
    for (int y = 0; y < area.h; ++y) {
        int runStart = -1;
        for (int x = 0; x <= area.w; ++x) {
            int i = -1;
            if (x < area.w) {
                const std::size_t k = static_cast<std::size_t>(y * area.w + x);
                // Rings are numbered by where they lie: 0 the edge, 1 the pixels just out,
                // -1 those just in.
                const int ring = own(x, y) ? 1 - toOutside[k] : toShape[k];
                i = ring - firstRing(s);
            }
            if (i >= 0 && i < kRings) {
                cv.setPixel(area.x + x, area.y + y, kFrameColours[i]);
                if (runStart < 0) runStart = x;
            } else if (runStart >= 0) {
                above(area.x + runStart, area.y + y, x - runStart);
                runStart = -1;
            }
        }
    }
    cv.damage.add(focusFrameArea(s));
}

}  // namespace tessaro
