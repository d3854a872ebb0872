#pragma once
// The keyboard's focus: the places a wait for a click can be clicked on, found from its
// hit test; moving among them with the arrows (by where they are on the screen), Tab (in
// reading order) and Home; and the frame that shows the focused one over the picture.
// Plain functions on plain data: the screen keeps the state (screen/services.h).
#include <functional>
#include <span>
#include <vector>

#include "screen/window/backend.h"
#include "screen/canvas/canvas.h"

namespace tessaro {

// What a click at a point means to the wait in progress: one number for each answer its
// hit test can give (the same number for the same answer), -1 where a click means nothing.
using Classifier = std::function<int(Point)>;

// One place a click means something: connected pixels with one answer.
struct FocusTarget {
    PixelRect bounds;  // the smallest rectangle holding it
    Point point;       // where pressing it clicks: one of its pixels, its middle where that is one
    int answer = -1;
    bool operator==(const FocusTarget&) const = default;
};

// The canvas is looked at every kTargetGrid pixels each way, every other point of that
// grid taken from its neighbours where they agree, and a target's edges then found pixel
// by pixel: a place less than twice that across may be missed where what is around it
// agrees, one less than that across everywhere.
constexpr int kTargetGrid = 4;

// Every target of a hit test, in reading order: by lines from the top, each from the left.
std::vector<FocusTarget> findTargets(const Classifier& classify);

// Where the focus is: a target, and the line the arrows keep to while they go on along one
// axis (going right over a board of offset cells zigzags about the row it started from).
struct FocusPlace {
    int index = -1;  // -1: nowhere
    Point anchor{};
    bool operator==(const FocusPlace&) const = default;
};
inline FocusPlace focusOn(std::span<const FocusTarget> targets, int index) {
    return index < 0 ? FocusPlace{} : FocusPlace{index, targets[static_cast<std::size_t>(index)].point};
}

// The square of the distance from p to the nearest pixel of r (0 inside it).
long long squaredDistance(const PixelRect& r, Point p);
// The target holding p, else the one nearest to it; -1 when there are none.
int targetNear(std::span<const FocusTarget> targets, Point p);
// Where a key takes the focus from `from` (a target): the arrows to the nearest target that
// way (none: it stays), Tab and Shift+Tab to the next and the previous in reading order,
// round at the ends, Home to the first. Activate leaves it where it is.
FocusPlace moveFocus(std::span<const FocusTarget> targets, FocusPlace from, Event::Nav key);

// The pixels a frame goes round: a target's bounds and, where it does not fill them (a
// cell of a triangular board), which of their pixels are its own.
struct FocusShape {
    PixelRect bounds;
    std::vector<bool> inside;  // row by row over bounds; empty when it fills them
    bool operator==(const FocusShape&) const = default;
};
// Targets larger than this are framed by their bounds, whatever their shape.
constexpr int kShapedFrameArea = 128 * 128;
FocusShape focusShape(const FocusTarget& t, const Classifier& classify);

// The frame round a shape, black and white so that it shows on any colour, a little
// further out round a small one. A rectangle's is kept inside the canvas.
PixelRect focusFrameArea(const FocusShape& s);
void drawFocusFrame(Canvas& cv, const FocusShape& s);

}  // namespace tessaro
