#pragma once
// A screen of the program's own shown over the game's (the rules, on F1): it draws on a
// canvas of its own, which starts as a copy of the game's picture, and takes every event
// until it closes. The game's canvas is not touched, and the game does not advance.
#include "screen/window/backend.h"
#include "screen/canvas/canvas.h"
#include "screen/glyphs/glyphs.h"

namespace tessaro {

class Overlay {
public:
    virtual ~Overlay() = default;
    virtual void open(Canvas& canvas, GlyphCache& glyphs) = 0;
    // One event while open (never Close or Expose); false when the overlay closes.
    virtual bool handle(const Event& ev, Canvas& canvas, GlyphCache& glyphs) = 0;
};

}  // namespace tessaro
