/*
 * Gathers the changed parts of the canvas into at most kMaxRects rectangles, or into one flag for
 * the whole canvas. A new rectangle is clipped, then merged with those near it before it is
 * stored. Once the flag is set, further rectangles are ignored until clear.
 */
#include "screen/canvas/damage.h"

#include <algorithm>

#include "screen/canvas/canvas.h"

namespace tessaro {

namespace {
constexpr PixelRect kWholeCanvas{0, 0, kCanvasWidth, kCanvasHeight};
}

PixelRect unite(const PixelRect& a, const PixelRect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    const int r = std::min(a.right(), b.right()), bo = std::min(a.bottom(), b.bottom());
    if (r <= x || bo <= y) return {};
    return {x, y, r - x, bo - y};
}

PixelRect rectBetween(int x1, int y1, int x2, int y2) {
    // Only the part on the canvas matters, and far-off corners must not overflow the size.
    x1 = std::clamp(x1, -1, kCanvasWidth);
    // Clamping to one pixel outside keeps an off-canvas rectangle off: 700 to 800 becomes column
    // 640 alone, which add then clips to nothing.
    x2 = std::clamp(x2, -1, kCanvasWidth);
    y1 = std::clamp(y1, -1, kCanvasHeight);
    y2 = std::clamp(y2, -1, kCanvasHeight);
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    return {x1, y1, x2 - x1 + 1, y2 - y1 + 1};
}

void Damage::add(PixelRect r) {
    if (all_) return;
    r = intersect(r, kWholeCanvas);
    if (r.empty()) return;
    // Whatever r now overlaps or nearly touches becomes part of it, until nothing does.
    for (bool merged = true; merged;) {
        merged = false;
        for (int i = 0; i < count_; ++i) {
            const PixelRect& e = rects_[i];
            const PixelRect u = unite(e, r);
            // The pixels in either rectangle, the overlap counted once. Two 8 x 18 cells in a row
            // with an 8-pixel gap would add 432 - 288 = 144 unchanged pixels and merge; a 16-pixel
            // gap would add 288, and they stay apart.
            const long long changed = e.area() + r.area() - intersect(e, r).area();
            if (u.area() - changed <= kMergeSlack) {
                r = u;
                // The grown r may now reach rectangles passed over before, so the search restarts;
                // each merge removes one, so it ends.
                rects_[i] = rects_[--count_];
                merged = true;
                break;
            }
        }
    }
    if (r == kWholeCanvas || count_ == kMaxRects) return addEverything();
    rects_[count_++] = r;
}

std::span<const PixelRect> Damage::rects() const {
    if (all_) return {&kWholeCanvas, 1};
    return {rects_.data(), static_cast<std::size_t>(count_)};
}

}  // namespace tessaro
