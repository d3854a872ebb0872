#include "screen/picture/frame.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tessaro {

namespace {

constexpr PixelRect kWholeCanvas{0, 0, kCanvasWidth, kCanvasHeight};

// Each of n pixels k times over; a fixed k lets the compiler unroll and vectorise it.
template <int K>
void repeatPixels(const std::uint32_t* src, int n, std::uint32_t* out) {
    for (int x = 0; x < n; ++x, out += K)
        for (int i = 0; i < K; ++i) out[i] = src[x];
}

void repeatPixels(const std::uint32_t* src, int n, int k, std::uint32_t* out) {
    switch (k) {
    case 2: return repeatPixels<2>(src, n, out);
    case 3: return repeatPixels<3>(src, n, out);
    case 4: return repeatPixels<4>(src, n, out);
    case 5: return repeatPixels<5>(src, n, out);
    case 6: return repeatPixels<6>(src, n, out);
    default:
        for (int x = 0; x < n; ++x, out += k) std::fill(out, out + k, src[x]);
    }
}

// The largest canvas-shaped size within w x h: the side that limits fills it.
Size canvasShapeWithin(int w, int h) {
    if (static_cast<long long>(w) * kCanvasHeight <= static_cast<long long>(h) * kCanvasWidth)
        return {w, static_cast<int>(static_cast<long long>(w) * kCanvasHeight / kCanvasWidth)};
    return {static_cast<int>(static_cast<long long>(h) * kCanvasWidth / kCanvasHeight), h};
}

}  // namespace

Placement Placement::fit(Size window) {
    Placement p;
    p.window = window;
    const int w = std::max(window.w, 0), h = std::max(window.h, 0);
    if (w >= kCanvasWidth && h >= kCanvasHeight) {
        p.scale = std::min(w / kCanvasWidth, h / kCanvasHeight);
        p.picture = {(w - kCanvasWidth * p.scale) / 2, (h - kCanvasHeight * p.scale) / 2,
                     kCanvasWidth * p.scale, kCanvasHeight * p.scale};
        return p;
    }
    const Size s = canvasShapeWithin(w, h);
    p.picture = {(w - s.w) / 2, (h - s.h) / 2, s.w, s.h};
    return p;
}

std::optional<Point> Placement::toCanvas(int wx, int wy) const {
    const int dx = wx - picture.x, dy = wy - picture.y;
    if (picture.empty() || dx < 0 || dy < 0 || dx >= picture.w || dy >= picture.h) return std::nullopt;
    if (scale > 0) return Point{dx / scale, dy / scale};
    return Point{static_cast<int>((2LL * dx + 1) * kCanvasWidth / (2LL * picture.w)),
                 static_cast<int>((2LL * dy + 1) * kCanvasHeight / (2LL * picture.h))};
}

PixelRect Placement::toWindow(PixelRect r) const {
    r = intersect(r, kWholeCanvas);
    if (r.empty() || picture.empty()) return {};
    if (scale > 0) return {picture.x + r.x * scale, picture.y + r.y * scale, r.w * scale, r.h * scale};
    // Window pixel d covers canvas [d, d+1) x canvasSize / pictureSize: those that meet r.
    auto span = [](int from, int to, int canvasSize, int pictureSize, int& first, int& end) {
        first = static_cast<int>(static_cast<long long>(from) * pictureSize / canvasSize);
        end = static_cast<int>((static_cast<long long>(to) * pictureSize + canvasSize - 1) / canvasSize);
    };
    int x0, x1, y0, y1;
    span(r.x, r.right(), kCanvasWidth, picture.w, x0, x1);
    span(r.y, r.bottom(), kCanvasHeight, picture.h, y0, y1);
    return {picture.x + x0, picture.y + y0, x1 - x0, y1 - y0};
}

Scaler::Taps Scaler::taps(int canvasSize, int pictureSize) {
    Taps t;
    if (pictureSize >= canvasSize) return t;  // whole-number scales need none
    // In units of 1 / (canvasSize * pictureSize) of the canvas: canvas pixel s spans
    // [s * pictureSize, (s+1) * pictureSize), picture pixel d spans [d * canvasSize, (d+1) * canvasSize).
    for (int d = 0; d < pictureSize; ++d) {
        const long long from = static_cast<long long>(d) * canvasSize, to = from + canvasSize;
        const int first = static_cast<int>(from / pictureSize), last = static_cast<int>((to - 1) / pictureSize);
        t.first.push_back(first);
        t.count.push_back(last - first + 1);
        t.offset.push_back(static_cast<int>(t.weights.size()));
        for (int s = first; s <= last; ++s) {
            const long long a = std::max(from, static_cast<long long>(s) * pictureSize);
            const long long b = std::min(to, static_cast<long long>(s + 1) * pictureSize);
            t.weights.push_back(static_cast<std::uint16_t>(b - a));
        }
    }
    return t;
}

Scaler::Scaler(const Placement& placement, PixelOrder order)
    : placement_(placement),
      black_(blackPixel(order)),
      columns_(placement.scale > 0 ? Taps{} : taps(kCanvasWidth, placement.picture.w)),
      rows_(placement.scale > 0 ? Taps{} : taps(kCanvasHeight, placement.picture.h)) {}

PixelRect Scaler::draw(const std::uint32_t* frame, PixelRect r, const PixelTarget& target) const {
    const Placement& p = placement_;
    const PixelRect out = intersect(p.toWindow(r), {0, 0, target.width, target.height});
    if (out.empty()) return {};
    if (p.scale > 0) {
        const int k = p.scale;
        r = intersect(r, kWholeCanvas);
        for (int y = r.y; y < r.bottom(); ++y) {
            const std::uint32_t* src = frame + y * kCanvasWidth + r.x;
            std::uint32_t* first = target.pixels + static_cast<std::ptrdiff_t>(p.picture.y + y * k) * target.pitch +
                                   p.picture.x + r.x * k;
            if (k == 1) {
                std::memcpy(first, src, static_cast<std::size_t>(r.w) * 4);
                continue;
            }
            repeatPixels(src, r.w, k, first);
            for (int i = 1; i < k; ++i)
                std::memcpy(first + static_cast<std::ptrdiff_t>(i) * target.pitch, first,
                            static_cast<std::size_t>(r.w) * k * 4);
        }
        return out;
    }
    // Below 1x: each channel summed over the covered area with whole-number weights, then
    // divided once, so a pixel comes out the same whichever rectangle it is drawn for. The
    // channels are taken alike, so in either order each comes back where it was.
    constexpr std::uint32_t kTotal = kCanvasWidth * kCanvasHeight;
    std::vector<std::uint32_t> sums(static_cast<std::size_t>(out.w) * 3);
    for (int wy = out.y; wy < out.bottom(); ++wy) {
        const int row = wy - p.picture.y;
        std::fill(sums.begin(), sums.end(), 0u);
        for (int i = 0; i < rows_.count[row]; ++i) {
            const std::uint32_t wrow = rows_.weights[rows_.offset[row] + i];
            const std::uint32_t* src = frame + (rows_.first[row] + i) * kCanvasWidth;
            std::uint32_t* sum = sums.data();
            for (int wx = out.x; wx < out.right(); ++wx, sum += 3) {
                const int col = wx - p.picture.x;
                const std::uint32_t* s = src + columns_.first[col];
                const std::uint16_t* w = columns_.weights.data() + columns_.offset[col];
                std::uint32_t red = 0, green = 0, blue = 0;
                for (int j = 0; j < columns_.count[col]; ++j) {
                    red += w[j] * ((s[j] >> 16) & 0xFF);
                    green += w[j] * ((s[j] >> 8) & 0xFF);
                    blue += w[j] * (s[j] & 0xFF);
                }
                sum[0] += wrow * red;
                sum[1] += wrow * green;
                sum[2] += wrow * blue;
            }
        }
        std::uint32_t* o = target.pixels + static_cast<std::ptrdiff_t>(wy) * target.pitch + out.x;
        const std::uint32_t* sum = sums.data();
        for (int x = 0; x < out.w; ++x, sum += 3) {
            const std::uint32_t red = (sum[0] + kTotal / 2) / kTotal;
            const std::uint32_t green = (sum[1] + kTotal / 2) / kTotal;
            const std::uint32_t blue = (sum[2] + kTotal / 2) / kTotal;
            o[x] = black_ | (red << 16) | (green << 8) | blue;
        }
    }
    return out;
}

void Scaler::drawSurround(const PixelTarget& target) const {
    const PixelRect pic = intersect(placement_.picture, {0, 0, target.width, target.height});
    for (int y = 0; y < target.height; ++y) {
        std::uint32_t* line = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
        if (pic.empty() || y < pic.y || y >= pic.bottom()) {
            std::fill(line, line + target.width, black_);
        } else {
            std::fill(line, line + pic.x, black_);
            std::fill(line + pic.right(), line + target.width, black_);
        }
    }
}

Size openingSize(int scale, Size usable, Borders borders) {
    const int w = usable.w - borders.left - borders.right, h = usable.h - borders.top - borders.bottom;
    Size size;
    if (w >= kCanvasWidth && h >= kCanvasHeight) {
        int k = std::max(scale, 1);
        while (k > 1 && (kCanvasWidth * k > w || kCanvasHeight * k > h)) --k;
        size = {kCanvasWidth * k, kCanvasHeight * k};
    } else {
        size = canvasShapeWithin(w, h);
    }
    return {std::max(size.w, kSmallestWindow.w), std::max(size.h, kSmallestWindow.h)};
}

FramePainter::FramePainter(Options options)
    : options_(options),
      frame_(kCanvasWidth * kCanvasHeight),
      shown_(options.onlyWhatDiffers ? std::make_unique<Canvas>() : nullptr),
      spans_(options.onlyWhatDiffers ? kCanvasHeight : 0),
      scaler_(Placement{}, options.order) {}

namespace {

// The first index in [from, to) where a and b differ, or `to`; eight bytes at a time.
int firstDifference(const std::uint8_t* a, const std::uint8_t* b, int from, int to) {
    int i = from;
    for (std::uint64_t x, y; i + 8 <= to; i += 8) {
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y) break;
    }
    for (; i < to; ++i)
        if (a[i] != b[i]) return i;
    return to;
}

// One past the last index in [from, to) where they differ, or `from`.
int endOfDifference(const std::uint8_t* a, const std::uint8_t* b, int from, int to) {
    int i = to;
    for (std::uint64_t x, y; i - 8 >= from; i -= 8) {
        std::memcpy(&x, a + i - 8, 8);
        std::memcpy(&y, b + i - 8, 8);
        if (x != y) break;
    }
    for (; i > from; --i)
        if (a[i - 1] != b[i - 1]) return i;
    return from;
}

// compose draws a cell's glyph over at most this many columns from the cell's left edge
// (a row of its bits), so a cell reaches into the three cells after it at most.
constexpr int kGlyphReach = 32;

}  // namespace

const Damage& FramePainter::differences(const Canvas& canvas, const Damage& damage) {
    Canvas& shown = *shown_;
    differences_.clear();
    for (const PixelRect& r : damage.rects()) {
        // Per row, the columns where a pixel differs, then those a different text cell's
        // glyph may cover.
        for (int y = r.y; y < r.bottom(); ++y) {
            const std::uint8_t* now = canvas.pixels.data() + y * kCanvasWidth;
            const std::uint8_t* was = shown.pixels.data() + y * kCanvasWidth;
            const int lo = firstDifference(now, was, r.x, r.right());
            spans_[y] = lo == r.right() ? std::pair{0, 0} : std::pair{lo, endOfDifference(now, was, lo, r.right())};
        }
        const int firstRow = r.y / kCellHeight, endRow = (r.bottom() - 1) / kCellHeight + 1;
        const int firstCol = std::max(r.x / kCellWidth - (kGlyphReach / kCellWidth - 1), 0);
        const int endCol = (r.right() - 1) / kCellWidth + 1;
        for (int row = firstRow; row < endRow; ++row)
            for (int col = firstCol; col < endCol; ++col) {
                if (canvas.cell(col, row) == shown.cell(col, row)) continue;
                const int lo = std::max(col * kCellWidth, r.x), hi = std::min(col * kCellWidth + kGlyphReach, r.right());
                const int top = std::max(row * kCellHeight, r.y), bottom = std::min((row + 1) * kCellHeight, r.bottom());
                for (int y = top; y < bottom && lo < hi; ++y) {
                    std::pair<int, int>& span = spans_[y];
                    span = span.first == span.second ? std::pair{lo, hi}
                                                     : std::pair{std::min(span.first, lo), std::max(span.second, hi)};
                }
            }
        // Where a frame above the text is or was, a pixel may show otherwise over the same
        // canvas pixel.
        for (const std::vector<PixelRect>* above : std::array<const std::vector<PixelRect>*, 2>{&canvas.aboveText, &shown.aboveText})
            for (const PixelRect& run : *above) {
                const PixelRect in = intersect(run, r);
                if (in.empty()) continue;
                std::pair<int, int>& span = spans_[in.y];
                span = span.first == span.second
                           ? std::pair{in.x, in.right()}
                           : std::pair{std::min(span.first, in.x), std::max(span.second, in.right())};
            }
        // Each run of rows that differ, as one rectangle.
        for (int y = r.y; y < r.bottom();) {
            if (spans_[y].first == spans_[y].second) {
                ++y;
                continue;
            }
            const int top = y;
            int lo = spans_[y].first, hi = spans_[y].second;
            for (++y; y < r.bottom() && spans_[y].first != spans_[y].second; ++y) {
                lo = std::min(lo, spans_[y].first);
                hi = std::max(hi, spans_[y].second);
            }
            differences_.add({lo, top, hi - lo, y - top});
        }
    }
    // Only then is what the damage marks taken as shown: a cell compared for one rectangle
    // may reach into another.
    for (const PixelRect& r : damage.rects()) {
        for (int y = r.y; y < r.bottom(); ++y)
            std::memcpy(shown.pixels.data() + y * kCanvasWidth + r.x, canvas.pixels.data() + y * kCanvasWidth + r.x,
                        static_cast<std::size_t>(r.w));
        for (int row = r.y / kCellHeight; row <= (r.bottom() - 1) / kCellHeight; ++row)
            for (int col = r.x / kCellWidth; col <= (r.right() - 1) / kCellWidth; ++col)
                shown.cell(col, row) = canvas.cell(col, row);
    }
    shown.aboveText = canvas.aboveText;
    return differences_;
}

std::span<const PixelRect> FramePainter::paint(const Canvas& canvas, const Damage& damage, GlyphCache& glyphs,
                                          const PixelTarget& target) {
    painted_.clear();
    const Size size{target.width, target.height};
    if (target.pixels != last_.pixels || target.pitch != last_.pitch || size != scaler_.placement().window) {
        whole_ = true;
        if (size != scaler_.placement().window) scaler_ = Scaler(Placement::fit(size), options_.order);
    }
    last_ = target;
    if (!target.pixels || size.w <= 0 || size.h <= 0) return painted_;
    const bool whole = whole_;
    const Damage& todo = whole || !shown_ ? damage : differences(canvas, damage);
    if (whole || todo.isEverything()) {
        whole_ = false;
        compose(canvas, glyphs, frame_.data(), options_.order);
        if (shown_ && whole) *shown_ = canvas;
        scaler_.drawSurround(target);
        scaler_.draw(frame_.data(), kWholeCanvas, target);
        painted_.push_back({0, 0, size.w, size.h});
        return painted_;
    }
    // Every changed part composed first: below 1x a window pixel also reads the canvas
    // pixels beside a rectangle, which may belong to another one.
    for (const PixelRect& r : todo.rects()) compose(canvas, glyphs, frame_.data(), r, options_.order);
    for (const PixelRect& r : todo.rects()) {
        const PixelRect drawn = scaler_.draw(frame_.data(), r, target);
        if (!drawn.empty()) painted_.push_back(drawn);
    }
    return painted_;
}

}  // namespace tessaro
