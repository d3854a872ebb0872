#pragma once
// Glyphs rasterised once from the two faces, in monochrome, and cached by
// (face, character, scale). A glyph is a mask the size of its cell box.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "screen/canvas.h"

namespace tessaro {

enum class Face : std::uint8_t { Gothic, Mincho };  // text layer, scaled text

struct Glyph {
    int width = 0;   // cell box: 8 or 16 pixels times sx
    int height = 0;  // 18 pixels times sy
    std::vector<std::uint8_t> mask;  // width * height, 1 where a stroke is
    // The same strokes as one bit per pixel and row (bit x for column x), for glyphs up
    // to 32 pixels wide: the text layer draws from these.
    std::vector<std::uint32_t> rowBits;
    // Span of rows holding ink, so empty glyphs and blank rows cost nothing to draw.
    int firstInkRow = 0, endInkRow = 0;
    bool blank() const { return firstInkRow >= endInkRow; }
};

// A font that cannot be found: the message names the Debian package that provides it.
struct FontError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Characters one screen shows in one face at one scale (UTF-8), to be rendered ahead.
struct GlyphRun {
    Face face = Face::Gothic;
    std::string text;
    int sx = 1, sy = 1;
};

class GlyphCache {
public:
    // Finds both faces through fontconfig; throws FontError when either is missing.
    GlyphCache();
    // Finds the faces and renders `ahead` in the background, so that this overlaps
    // opening the window. The first use waits for it; wait() waits and throws the
    // FontError, if any.
    explicit GlyphCache(const std::vector<GlyphRun>& ahead);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    void wait() const;

    const Glyph& glyph(Face face, char32_t ch, int sx = 1, int sy = 1);
    std::string faceFile(Face face) const;
    // How many glyphs have been rendered so far.
    std::size_t rendered() const;

    // One cache for a whole test process: loading the faces is the slow part.
    static GlyphCache& shared();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Scaled text on the graphics layer: strokes only, in graphics colour c.
void drawText(Canvas& cv, GlyphCache& glyphs, int x, int y, std::u32string_view text,
              int sx, int sy, int c);

// Composes both layers into 0x00RRGGBB pixels, 640 * 432 of them, row by row.
void compose(const Canvas& cv, GlyphCache& glyphs, std::uint32_t* out);
// The same for the pixels of `area` alone (clipped to the canvas), exactly as the whole
// canvas gives them; the rest of `out` stays as it was.
void compose(const Canvas& cv, GlyphCache& glyphs, std::uint32_t* out, PixelRect area);

}  // namespace tessaro
