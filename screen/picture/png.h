#pragma once
// Writes the composed canvas to a PNG, so a failing screen test can be looked at.
#include <string>

#include "screen/canvas/canvas.h"
#include "screen/glyphs/glyphs.h"

namespace tessaro {

bool writePng(const Canvas& cv, GlyphCache& glyphs, const std::string& path);

}  // namespace tessaro
