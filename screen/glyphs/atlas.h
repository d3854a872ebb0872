#pragma once
// Glyphs from an atlas: the glyphs the program can show, rendered once from the fonts by
// the desktop's own code (tools/glyph_atlas.cpp) and read back here, where no font can
// be opened (the page). The same masks, so the same pixels.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "screen/glyphs/glyphs.h"

namespace tessaro {

// The atlas as bytes: "TSA1", the count, then per glyph (character, face, sx, sy, offset of
// its rows) sorted by face, scale and character, then every glyph's rows, each row its
// width in bits, leftmost pixel in the top bit, padded to whole bytes.
std::string writeAtlas(const std::vector<RenderedGlyph>& glyphs);

class AtlasGlyphs : public GlyphSource {
public:
    // Throws FontError when `bytes` is not a whole atlas.
    explicit AtlasGlyphs(std::string bytes);
    // A glyph the atlas lacks renders blank, and is noted among misses().
    Glyph render(Face face, char32_t ch, int sx, int sy) override;
    std::string faceFile(Face face) const override;

    struct Key {
        Face face;
        char32_t ch;
        int sx, sy;
        auto operator<=>(const Key&) const = default;
    };
    const std::set<Key>& misses() const { return misses_; }
    std::size_t size() const { return count_; }
    // Every glyph the atlas holds, in its order.
    std::vector<Key> keys() const;

private:
    std::string bytes_;
    std::size_t count_ = 0;
    std::set<Key> misses_;
    Key keyAt(std::size_t i) const;
    std::uint32_t offsetAt(std::size_t i) const;
};

}  // namespace tessaro
