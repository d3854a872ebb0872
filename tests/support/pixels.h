#pragma once
// Pixel checks for screen tests.
#include "screen/canvas/canvas.h"
#include "shell/shell.h"

namespace tessaro::testing {

// Whether any pixel of the rectangle, borders included, has the colour.
inline bool anyPixel(const Canvas& cv, Rect r, int colour) {
    for (int y = r.y1; y <= r.y2; ++y)
        for (int x = r.x1; x <= r.x2; ++x)
            if (cv.pixel(x, y) == colour) return true;
    return false;
}
inline bool anyPixel(const Canvas& cv, int x1, int y1, int x2, int y2, int colour) {
    return anyPixel(cv, Rect{x1, y1, x2, y2}, colour);
}

}  // namespace tessaro::testing
