#pragma once
// Glyphs rasterised once from the two faces, in monochrome, and cached by
// (face, character, scale). A glyph is a mask the size of its cell box.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "screen/canvas/canvas.h"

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

// A glyph as a source hands it over ahead of time, with its place in the cache.
struct RenderedGlyph {
    Face face = Face::Gothic;
    char32_t ch = 0;
    int sx = 1, sy = 1;
    Glyph glyph;
};

// Where glyphs come from: on the desktop the fonts themselves (FreeType and fontconfig,
// fonts.cpp, font_files.h), in the page an atlas drawn from the same fonts by that same code when
// the page is built (atlas.h). The cache in front of either is the same.
class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    // Waits until the source can render, and hands over what it rendered ahead; throws
    // FontError when it cannot render at all (and again at every later call).
    virtual std::vector<RenderedGlyph> ready() { return {}; }
    // The glyph of `ch` in `face` at scale (sx, sy), finished with finishGlyph.
    virtual Glyph render(Face face, char32_t ch, int sx, int sy) = 0;
    // Where the face's glyphs come from (a font file, the atlas), for tests and messages.
    virtual std::string faceFile(Face face) const = 0;
};

// A glyph whose mask is set: its ink rows and bit rows are found from the mask.
void finishGlyph(Glyph& g);
// An empty glyph of the cell box `ch` takes in a face at scale (sx, sy).
Glyph blankGlyph(char32_t ch, int sx, int sy);

class GlyphCache {
public:
    explicit GlyphCache(std::unique_ptr<GlyphSource> source);
    // The desktop's fonts (fonts.cpp): finds both faces through fontconfig; throws
    // FontError when either is missing.
    GlyphCache();
    // The same, finding the faces and rendering `ahead` in the background, so that this
    // overlaps opening the window. The first use waits for it; wait() waits and throws the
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

    // One cache of the desktop's fonts for a whole test process: loading the faces is the
    // slow part.
    static GlyphCache& shared();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Scaled text on the graphics layer: strokes only, in graphics colour c.
void drawText(Canvas& cv, GlyphCache& glyphs, int x, int y, std::u32string_view text,
              int sx, int sy, int c);

// How a composed pixel is laid out: 0x00RRGGBB, as the desktop's window takes it, or the
// bytes R, G, B and 255 one after another in (little-endian) memory, as a web page's
// canvas takes them.
enum class PixelOrder { Xrgb, Rgba };
std::uint32_t packPixel(const Rgb& colour, PixelOrder order);
// Opaque black in that order.
inline std::uint32_t blackPixel(PixelOrder order) { return order == PixelOrder::Rgba ? 0xFF000000u : 0u; }

// Composes both layers into pixels (0x00RRGGBB unless told), 640 * 432 of them, row by row.
void compose(const Canvas& cv, GlyphCache& glyphs, std::uint32_t* out, PixelOrder order = PixelOrder::Xrgb);
// The same for the pixels of `area` alone (clipped to the canvas), exactly as the whole
// canvas gives them; the rest of `out` stays as it was.
void compose(const Canvas& cv, GlyphCache& glyphs, std::uint32_t* out, PixelRect area,
             PixelOrder order = PixelOrder::Xrgb);

}  // namespace tessaro
