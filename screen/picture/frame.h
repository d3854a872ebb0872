#pragma once
// From the canvas to a window's pixels: where the picture sits in a window of any size and
// which canvas pixel a window pixel shows; the scaling (whole-number scales pixel for pixel,
// smaller windows averaged so that no stroke is lost); the size a window opens at; and a
// painter that redoes only what changed. Plain memory throughout, so it is tested without
// a window, and the window and its headless stand-in share it.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "screen/canvas/canvas.h"
#include "screen/canvas/damage.h"
#include "screen/glyphs/glyphs.h"

namespace tessaro {

struct Size {
    int w = 0, h = 0;
    bool operator==(const Size&) const = default;
};

// The canvas's picture in a window: at the largest whole-number scale while the window
// holds the canvas at least once, else scaled down with its shape kept, the limiting side
// filling the window; centred, black around it.
struct Placement {
    Size window;
    PixelRect picture;   // in window pixels
    int scale = 0;  // the whole-number scale, 0 when the picture is smaller than the canvas

    static Placement fit(Size window);
    // The canvas pixel shown at window pixel (wx,wy) (below 1x: the one under the window
    // pixel's centre); nullopt outside the picture.
    std::optional<Point> toCanvas(int wx, int wy) const;
    // The window pixels whose colour depends on the canvas pixels of r.
    PixelRect toWindow(PixelRect canvasRect) const;
    bool operator==(const Placement&) const = default;
};

// A window's pixels, 0x00RRGGBB (the top byte is written as 0) unless a painter is told
// otherwise, `pitch` pixels to a row.
struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
};

// Scales a composed canvas (640 x 432, row by row) into a window for one placement.
// Below 1x every window pixel is the average of the canvas area it covers (a box filter
// in whole numbers), so a 1-pixel stroke always shows, however faint.
class Scaler {
public:
    explicit Scaler(const Placement& placement, PixelOrder order = PixelOrder::Xrgb);
    const Placement& placement() const { return placement_; }
    // Draws the window pixels that show canvas rect r; returns the window rectangle drawn.
    // Below 1x those pixels also read the canvas pixels next to r.
    PixelRect draw(const std::uint32_t* frame, PixelRect r, const PixelTarget& target) const;
    // Black everywhere around the picture.
    void drawSurround(const PixelTarget& target) const;

private:
    // Per window column (or row) of the picture: its first canvas pixel and how many it
    // covers, with their weights (in 1/640 or 1/432, summing to that).
    struct Taps {
        std::vector<int> first, count, offset;
        std::vector<std::uint16_t> weights;
    };
    static Taps taps(int canvasSize, int pictureSize);
    Placement placement_;
    std::uint32_t black_;  // and the bits every pixel has set: the opaque alpha in RGBA order
    Taps columns_, rows_;
};

// The inner size a window opens at: `scale` times the canvas, or the largest whole number
// of times whose window, frame (`borders`) included, fits the usable area; when not even
// once fits, the largest size of the canvas's shape that fits, but never below the
// smallest window, a quarter of the canvas.
struct Borders {
    int top = 0, left = 0, bottom = 0, right = 0;
};
Size openingSize(int scale, Size usable, Borders borders);
constexpr Size kSmallestWindow{kCanvasWidth / 4, kCanvasHeight / 4};

// Keeps a window's pixels up to date with a canvas, redoing only what changed.
class FramePainter {
public:
    struct Options {
        PixelOrder order = PixelOrder::Xrgb;
        // Compare what the damage marks with the canvas painted last and redo only what
        // differs: a game often redraws a whole board, or clears and redraws a panel, for a
        // stone or two. It costs a copy of the canvas kept here and the comparison, far
        // less than composing and sending the pixels that stayed as they were.
        bool onlyWhatDiffers = false;
    };
    FramePainter() : FramePainter(Options{}) {}
    explicit FramePainter(Options options);
    // `damage` is what differs from the picture painted last, whichever canvas that was
    // (Damage::everything() when that is not known). A target of another size or place in
    // memory, or one reset() was called for, is painted whole. Returns the window
    // rectangles painted, for sending to the display.
    std::span<const PixelRect> paint(const Canvas& canvas, const Damage& damage, GlyphCache& glyphs,
                                const PixelTarget& target);
    // The window lost its pixels: the next paint is a whole one.
    void reset() { whole_ = true; }
    const Placement& placement() const { return scaler_.placement(); }

private:
    // Within the damage, what differs from shown_; then shown_ is made the canvas.
    const Damage& differences(const Canvas& canvas, const Damage& damage);
    Options options_;
    std::vector<std::uint32_t> frame_;  // the composed canvas, as it was last painted
    std::unique_ptr<Canvas> shown_;      // with onlyWhatDiffers: the canvas last painted
    Damage differences_;
    std::vector<std::pair<int, int>> spans_;  // per canvas row: the columns that differ
    Scaler scaler_;
    PixelTarget last_;
    bool whole_ = true;
    std::vector<PixelRect> painted_;
};

}  // namespace tessaro
