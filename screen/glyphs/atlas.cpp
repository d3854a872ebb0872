/*
 * Packs rendered glyphs into one byte string and reads them back without opening a font.
 * writeAtlas sorts by key, drops duplicates, then lays down a header, a fixed-size index and the
 * bit-packed rows. The AtlasGlyphs constructor checks the index against the byte count once, so
 * render can search it and unpack rows with no further bounds checks. That binary search relies on
 * the order writeAtlas sorts in.
 */
#include "screen/glyphs/atlas.h"

#include <algorithm>
#include <cstring>

namespace tessaro {

namespace {

constexpr char kMagic[4] = {'T', 'S', 'A', '1'};
// An entry is the character (4 bytes), face, sx, sy and a zero byte, then the row offset (4), so
// with two glyphs the rows start at 8 + 2 * 12 = 32.
constexpr std::size_t kHeader = 8, kEntry = 12;

void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Lowest byte first on any host: 02 01 00 00 reads as 258. The unsigned cast keeps bytes from 0x80
// up from sign-extending over the higher bits.
std::uint32_t get32(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

std::size_t rowBytes(int width) { return static_cast<std::size_t>(width + 7) / 8; }

}  // namespace

std::string writeAtlas(const std::vector<RenderedGlyph>& glyphs) {
    std::vector<const RenderedGlyph*> order;
    for (const RenderedGlyph& g : glyphs) order.push_back(&g);
    const auto key = [](const RenderedGlyph* g) { return AtlasGlyphs::Key{g->face, g->ch, g->sx, g->sy}; };
    std::sort(order.begin(), order.end(), [&](auto* a, auto* b) { return key(a) < key(b); });
    // Equal keys are neighbours only after the sort, and the count below must be taken after this.
    order.erase(std::unique(order.begin(), order.end(), [&](auto* a, auto* b) { return key(a) == key(b); }),
                order.end());
    std::string index(kMagic, sizeof kMagic), rows;
    put32(index, static_cast<std::uint32_t>(order.size()));
    for (const RenderedGlyph* g : order) {
        put32(index, static_cast<std::uint32_t>(g->ch));
        index.push_back(static_cast<char>(g->face));
        index.push_back(static_cast<char>(g->sx));
        index.push_back(static_cast<char>(g->sy));
        index.push_back(0);
        // Taken before this glyph's rows are appended, so it counts from the start of the row
        // block: after one 8 by 18 glyph the next offset is 18.
        put32(index, static_cast<std::uint32_t>(rows.size()));
        const Glyph& gl = g->glyph;
        for (int y = 0; y < gl.height; ++y) {
            std::string row(rowBytes(gl.width), '\0');
            for (int x = 0; x < gl.width; ++x)
                if (gl.mask[static_cast<std::size_t>(y) * gl.width + x]) row[x / 8] |= static_cast<char>(0x80 >> (x % 8));
            rows += row;
        }
    }
    return index + rows;
}

AtlasGlyphs::AtlasGlyphs(std::string bytes) : bytes_(std::move(bytes)) {
    if (bytes_.size() < kHeader || std::memcmp(bytes_.data(), kMagic, sizeof kMagic) != 0)
        throw FontError("the glyph atlas is damaged");
    count_ = get32(bytes_, 4);
    // Dividing the remaining size, rather than multiplying the untrusted count, cannot overflow.
    if ((bytes_.size() - kHeader) / kEntry < count_) throw FontError("the glyph atlas is damaged");
    // Every glyph's rows lie inside the atlas.
    const std::size_t rowsAt = kHeader + count_ * kEntry;
    for (std::size_t i = 0; i < count_; ++i) {
        const Key k = keyAt(i);
        const Glyph blank = blankGlyph(k.ch, k.sx, k.sy);
        if (k.sx < 1 || k.sy < 1 || rowsAt + offsetAt(i) + rowBytes(blank.width) * blank.height > bytes_.size())
            throw FontError("the glyph atlas is damaged");
    }
}

// The mask keeps the face within the two enum values, and the unsigned casts keep scales of 128 to
// 255 positive.
AtlasGlyphs::Key AtlasGlyphs::keyAt(std::size_t i) const {
    const std::size_t at = kHeader + i * kEntry;
    return {static_cast<Face>(static_cast<unsigned char>(bytes_[at + 4]) & 1), static_cast<char32_t>(get32(bytes_, at)),
            static_cast<unsigned char>(bytes_[at + 5]), static_cast<unsigned char>(bytes_[at + 6])};
}

std::uint32_t AtlasGlyphs::offsetAt(std::size_t i) const { return get32(bytes_, kHeader + i * kEntry + 8); }

std::vector<AtlasGlyphs::Key> AtlasGlyphs::keys() const {
    std::vector<Key> out;
    for (std::size_t i = 0; i < count_; ++i) out.push_back(keyAt(i));
    return out;
}

Glyph AtlasGlyphs::render(Face face, char32_t ch, int sx, int sy) {
    Glyph g = blankGlyph(ch, sx, sy);
    const Key wanted{face, ch, sx, sy};
    // Narrows to the first entry not less than the wanted key; lo reaches count_ when every entry
    // is smaller, so that is tested before keyAt(lo).
    std::size_t lo = 0, hi = count_;
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (keyAt(mid) < wanted) lo = mid + 1;
        else hi = mid;
    }
    if (lo == count_ || keyAt(lo) != wanted) {
        misses_.insert(wanted);
        finishGlyph(g);
        return g;
    }
    const std::size_t stride = rowBytes(g.width);
    const char* rows = bytes_.data() + kHeader + count_ * kEntry + offsetAt(lo);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (static_cast<unsigned char>(rows[y * stride + x / 8]) & (0x80 >> (x % 8)))
                g.mask[static_cast<std::size_t>(y) * g.width + x] = 1;
    finishGlyph(g);
    return g;
}

std::string AtlasGlyphs::faceFile(Face face) const { return face == Face::Gothic ? "atlas:gothic" : "atlas:mincho"; }

}  // namespace tessaro
