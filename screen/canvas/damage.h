#pragma once
// What changed on the canvas since it was last shown: a few rectangles, merged as they
// come, or the whole canvas. A frame then composes, scales and sends only those.
#include <array>
#include <span>

namespace tessaro {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    int right() const { return x + w; }    // one past the last column
    int bottom() const { return y + h; }   // one past the last row
    long long area() const { return empty() ? 0 : static_cast<long long>(w) * h; }
    bool operator==(const PixelRect&) const = default;
};

// The smallest rectangle holding both (an empty one holds nothing).
PixelRect unite(const PixelRect& a, const PixelRect& b);
PixelRect intersect(const PixelRect& a, const PixelRect& b);
// The rectangle with corners (x1,y1) and (x2,y2), both included, in either order.
PixelRect rectBetween(int x1, int y1, int x2, int y2);

class Damage {
public:
    // More scattered changes than this and the frame is a whole one.
    static constexpr int kMaxRects = 16;
    // Two rectangles are taken as one when that adds no more than this many pixels that
    // did not change: each rectangle is a request of its own to the display, and at 5x
    // every pixel sent in vain is 25.
    static constexpr long long kMergeSlack = 16 * 16;

    static Damage everything() {
        Damage d;
        d.all_ = true;
        return d;
    }

    // Marks r, clipped to the canvas (a rectangle outside it marks nothing).
    void add(PixelRect r);
    void addEverything() { all_ = true; count_ = 0; }
    void clear() { all_ = false; count_ = 0; }

    bool empty() const { return !all_ && count_ == 0; }
    bool isEverything() const { return all_; }
    // The rectangles, none of them empty; the whole canvas when everything changed.
    std::span<const PixelRect> rects() const;

private:
    std::array<PixelRect, kMaxRects> rects_{};
    int count_ = 0;
    bool all_ = false;
};

}  // namespace tessaro
