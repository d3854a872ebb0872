#pragma once
// Frames presented into windows of a few sizes, painted by rectangle as the window (or the
// page, with its painter's options) paints them, and what the display would then show
// compared with the whole canvas composed and scaled afresh.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "screen/picture/frame.h"

namespace tessaro::testing {

class FrameCheck {
public:
    FrameCheck(std::vector<Size> sizes, GlyphCache& glyphs, FramePainter::Options options = {})
        : glyphs_(glyphs), order_(options.order), frame_(kCanvasWidth * kCanvasHeight) {
        for (const Size s : sizes) windows_.push_back(Window{s, options});
    }

    // Paints the frame into every window; empty when each display shows exactly the whole
    // recompose, else what differs where.
    std::string present(const Canvas& canvas, const Damage& damage) {
        ++frames_;
        compose(canvas, glyphs_, frame_.data(), order_);
        for (Window& w : windows_) {
            const PixelTarget target{w.pixels.data(), w.size.w, w.size.h, w.size.w};
            // Only the rectangles painted reach the display.
            for (const PixelRect& r : w.painter.paint(canvas, damage, glyphs_, target))
                for (int y = r.y; y < r.bottom(); ++y)
                    std::copy_n(w.pixels.begin() + y * w.size.w + r.x, r.w, w.shown.begin() + y * w.size.w + r.x);
            if (const long at = firstWrong(w); at >= 0)
                return "frame " + std::to_string(frames_) + " in a " + std::to_string(w.size.w) + "x" +
                       std::to_string(w.size.h) + " window: pixel (" + std::to_string(at % w.size.w) + "," +
                       std::to_string(at / w.size.w) + ") differs from the whole recompose";
        }
        return {};
    }

    long frames() const { return frames_; }

private:
    struct Window;
    // The first pixel the display shows wrong, or -1.
    long firstWrong(Window& w) const {
        const Scaler scaler(Placement::fit(w.size), order_);
        const PixelTarget reference{w.reference.data(), w.size.w, w.size.h, w.size.w};
        scaler.drawSurround(reference);
        scaler.draw(frame_.data(), {0, 0, kCanvasWidth, kCanvasHeight}, reference);
        if (w.shown == w.reference) return -1;
        return std::mismatch(w.shown.begin(), w.shown.end(), w.reference.begin()).first - w.shown.begin();
    }

    struct Window {
        Window(Size s, FramePainter::Options options)
            : size(s), pixels(static_cast<std::size_t>(s.w) * s.h), shown(pixels.size()), reference(pixels.size()),
              painter(options) {}
        Size size;
        std::vector<std::uint32_t> pixels, shown, reference;
        FramePainter painter;
    };
    GlyphCache& glyphs_;
    PixelOrder order_;
    std::vector<std::uint32_t> frame_;
    std::vector<Window> windows_;
    long frames_ = 0;
};

}  // namespace tessaro::testing
