/*
 * Caches rendered glyphs, draws scaled text into the canvas's graphics pixels, and composes the
 * graphics and the text cells into 32-bit pixels. A glyph missing from the cache is rendered by
 * the source, but only after the glyphs the source rendered ahead have been taken in. drawText
 * sets colour numbers through the glyph mask and records damage; compose turns those numbers into
 * colours, lays the text cells over them, then puts the aboveText runs back on top. Both drawing
 * paths rely on the ink rows, so a mask has to pass through finishGlyph first.
 */
#include "screen/glyphs/glyphs.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>
#include <unordered_map>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace tessaro {

// Starts from an empty span (first = height, end = 0), which still counts as blank if no mask byte
// is set. Rows are visited top down, so the last one with ink decides the end: ink in rows 3 and 7
// gives the span 3 to 8.
void finishGlyph(Glyph& g) {
    g.firstInkRow = g.height;
    g.endInkRow = 0;
    g.rowBits.clear();
    // Wider glyphs keep rowBits empty; the same test further down keeps the shift 1u << x below
    // 32.
    if (g.width <= 32) g.rowBits.assign(g.height, 0);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (g.mask[y * g.width + x]) {
                g.firstInkRow = std::min(g.firstInkRow, y);
                g.endInkRow = y + 1;
                if (g.width <= 32) g.rowBits[y] |= 1u << x;
            }
}

// Both ink rows stay 0, so the result counts as blank until its mask is filled and finishGlyph has
// run. A full-width character at scale (2, 1) gets a box 32 pixels wide.
Glyph blankGlyph(char32_t ch, int sx, int sy) {
    Glyph g;
    g.width = (isHalfWidth(ch) ? 8 : 16) * sx;
    g.height = kCellHeight * sy;
    g.mask.assign(static_cast<std::size_t>(g.width) * g.height, 0);
    return g;
}

struct GlyphCache::Impl {
    std::unique_ptr<GlyphSource> source;
    // False until the source has handed over what it rendered ahead.
    bool ready = false;
    // References to these glyphs are handed out and their addresses are kept in gothic1. An
    // unordered_map leaves its elements in place when it rehashes, so both hold as long as no
    // entry is erased.
    std::unordered_map<std::uint64_t, Glyph> cache;
    // The text layer asks for the same few hundred glyphs every frame: a direct table
    // for scale 1 of the Gothic face below U+10000 skips the hash. calloc leaves its
    // pages unmapped until a glyph lands in one, so start-up pays for none of the rest.
    std::unique_ptr<const Glyph*[], void (*)(void*)> gothic1{newTable(), &std::free};
    static const Glyph** newTable() {
        auto* table = static_cast<const Glyph**>(std::calloc(0x10000, sizeof(const Glyph*)));
        // unique_ptr would accept a null table, and the first lookup would then read through it.
        if (!table) throw std::bad_alloc();
        return table;
    }

    explicit Impl(std::unique_ptr<GlyphSource> s) : source(std::move(s)) {}

    // A glyph's place in the cache: face, scales and character in one number.
    static std::uint64_t key(Face face, char32_t ch, int sx, int sy) {
        // The fields do not overlap: face in bit 63, sx in bits 47 to 62, sy in bits 31 to 46, the
        // character below them. Scales have to fit in 16 bits for keys to stay distinct.
        return (static_cast<std::uint64_t>(face) << 63) | (static_cast<std::uint64_t>(sx & 0xFFFF) << 47) |
               (static_cast<std::uint64_t>(sy & 0xFFFF) << 31) | ch;
    }

    const Glyph& keep(Face face, char32_t ch, int sx, int sy, Glyph g) {
        // Storing over an existing entry assigns to the same element, so an address already in
        // gothic1 leads to the new glyph.
        const Glyph& kept = cache.insert_or_assign(key(face, ch, sx, sy), std::move(g)).first->second;
        if (face == Face::Gothic && sx == 1 && sy == 1 && ch < 0x10000) gothic1[ch] = &kept;
        return kept;
    }

    void wait() {
        if (ready) return;
        // The flag is set only after this loop: if ready() throws, it stays false and the next
        // call asks the source again.
        for (RenderedGlyph& g : source->ready()) keep(g.face, g.ch, g.sx, g.sy, std::move(g.glyph));
        ready = true;
    }

    // Tries the direct table, then the map, then the source. The table is filled only by keep, so
    // a hit there needs no wait. The map lookup has to follow wait(), or a glyph rendered ahead
    // would be rendered a second time.
    const Glyph& glyph(Face face, char32_t ch, int sx, int sy) {
        const bool direct = face == Face::Gothic && sx == 1 && sy == 1 && ch < 0x10000;
        if (direct && gothic1[ch]) return *gothic1[ch];
        if (!ready) wait();
        if (auto it = cache.find(key(face, ch, sx, sy)); it != cache.end()) return it->second;
        return keep(face, ch, sx, sy, source->render(face, ch, sx, sy));
    }
};

GlyphCache::GlyphCache(std::unique_ptr<GlyphSource> source) : impl_(std::make_unique<Impl>(std::move(source))) {}

// Defined here because unique_ptr can delete an Impl only where the type is complete.
GlyphCache::~GlyphCache() = default;

void GlyphCache::wait() const { impl_->wait(); }

const Glyph& GlyphCache::glyph(Face face, char32_t ch, int sx, int sy) { return impl_->glyph(face, ch, sx, sy); }

std::string GlyphCache::faceFile(Face face) const {
    impl_->wait();
    return impl_->source->faceFile(face);
}

// Waits first, so glyphs rendered ahead are counted with those rendered on request. One character
// at two scales counts twice.
std::size_t GlyphCache::rendered() const {
    impl_->wait();
    return impl_->cache.size();
}

void drawText(Canvas& cv, GlyphCache& glyphs, int x, int y, std::u32string_view text, int sx,
              int sy, int c) {
    if (sx < 1 || sy < 1) return;
    const int x0 = x;
    int height = 0;
    for (char32_t ch : text) {
        const Glyph& g = glyphs.glyph(Face::Mincho, ch, sx, sy);
        height = std::max(height, g.height);
        for (int gy = g.firstInkRow; gy < g.endInkRow; ++gy)
            for (int gx = 0; gx < g.width; ++gx)
                if (g.mask[gy * g.width + gx]) cv.setPixel(x + gx, y + gy, c);
        x += g.width;
    }
    // x has moved on by every glyph's width, blank ones included. A half-width and a full-width
    // character at scale 1 from x = 100 end at 124, so the damage is 24 wide.
    cv.damage.add({x0, y, x - x0, height});
}

namespace {

// Every pair of colours, the first in the low half: two pixels looked up, and stored, at
// once (the stores are what a frame's compose costs in the page).
using PairTable = std::array<std::uint64_t, 256>;
PairTable pairTable(PixelOrder order) {
    PairTable t;
    for (int i = 0; i < 256; ++i)
        t[i] = packPixel(kGraphicsPalette[i & 15], order) | std::uint64_t{packPixel(kGraphicsPalette[i >> 4], order)} << 32;
    return t;
}

void paletteToRgbScalar(const std::uint8_t* src, std::uint32_t* out, int n, PixelOrder order) {
    static const PairTable xrgb = pairTable(PixelOrder::Xrgb), rgba = pairTable(PixelOrder::Rgba);
    const PairTable& pairs = order == PixelOrder::Rgba ? rgba : xrgb;
    int i = 0;
    for (; i + 2 <= n; i += 2) {
        // Colours 3 and 5 give index 3 + 5 * 16 = 83, whose entry holds colour 3 in the low 32
        // bits and colour 5 in the high ones.
        const std::uint64_t two = pairs[(src[i] & 15) | (src[i + 1] & 15) << 4];
        // A little-endian store puts the low half, the first pixel, at the lower address. memcpy
        // is used because out + i need only be aligned for 32 bits.
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(out + i, &two, 8);
        } else {
            out[i] = static_cast<std::uint32_t>(two);
            out[i + 1] = static_cast<std::uint32_t>(two >> 32);
        }
    }
    // An odd n leaves one pixel; the cast drops the second colour of its pair.
    if (i < n) out[i] = static_cast<std::uint32_t>(pairs[src[i] & 15]);
}

#if defined(__x86_64__) && defined(__GNUC__)
// Sixteen pixels at a time: one byte shuffle per colour channel looks the palette up.
__attribute__((target("ssse3"))) void paletteToRgbSsse3(const std::uint8_t* src, std::uint32_t* out, int n) {
    alignas(16) std::uint8_t r[16], g[16], b[16];
    for (int i = 0; i < 16; ++i) {
        r[i] = kGraphicsPalette[i].r;
        g[i] = kGraphicsPalette[i].g;
        b[i] = kGraphicsPalette[i].b;
    }
    const __m128i reds = _mm_load_si128(reinterpret_cast<const __m128i*>(r));
    const __m128i greens = _mm_load_si128(reinterpret_cast<const __m128i*>(g));
    const __m128i blues = _mm_load_si128(reinterpret_cast<const __m128i*>(b));
    const __m128i low = _mm_set1_epi8(15), zero = _mm_setzero_si128();
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        // The mask is needed even for the shuffle: it writes 0 for an index byte whose top bit is
        // set, where the scalar loop uses the low four bits.
        const __m128i idx = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)), low);
        const __m128i rr = _mm_shuffle_epi8(reds, idx);
        const __m128i gg = _mm_shuffle_epi8(greens, idx);
        const __m128i bb = _mm_shuffle_epi8(blues, idx);
        const __m128i bgLo = _mm_unpacklo_epi8(bb, gg), bgHi = _mm_unpackhi_epi8(bb, gg);
        const __m128i r0Lo = _mm_unpacklo_epi8(rr, zero), r0Hi = _mm_unpackhi_epi8(rr, zero);
        auto* o = reinterpret_cast<__m128i*>(out + i);
        // Blue-green pairs interleaved with red-zero pairs give the bytes B, G, R, 0, which x86
        // reads as 0x00RRGGBB. The low halves hold pixels 0 to 7 and the high halves 8 to 15, so
        // the four stores keep the source order.
        _mm_storeu_si128(o, _mm_unpacklo_epi16(bgLo, r0Lo));
        _mm_storeu_si128(o + 1, _mm_unpackhi_epi16(bgLo, r0Lo));
        _mm_storeu_si128(o + 2, _mm_unpacklo_epi16(bgHi, r0Hi));
        _mm_storeu_si128(o + 3, _mm_unpackhi_epi16(bgHi, r0Hi));
    }
    // Finishes the 0 to 15 pixels left over: n = 35 leaves i at 32 and three pixels to do.
    paletteToRgbScalar(src + i, out + i, n - i, PixelOrder::Xrgb);
}
#endif

void paletteToRgb(const std::uint8_t* src, std::uint32_t* out, int n, PixelOrder order) {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    // The vector code may run only after the processor check, and it lays out Xrgb alone, so Rgba
    // takes the scalar loop.
    if (ssse3 && order == PixelOrder::Xrgb) return paletteToRgbSsse3(src, out, n);
#endif
    paletteToRgbScalar(src, out, n, order);
}

// Bits lo..hi-1 set, for 0 <= lo <= hi <= 32.
std::uint32_t bitSpan(int lo, int hi) {
    // The shifts are 64 bits wide because hi can be 32, which a 32-bit shift does not allow.
    // bitSpan(2, 5) is 31 & ~3 = 28, bits 2 to 4.
    const std::uint64_t upTo = (std::uint64_t{1} << hi) - 1;
    return static_cast<std::uint32_t>(upTo & ~((std::uint64_t{1} << lo) - 1));
}

}  // namespace

std::uint32_t packPixel(const Rgb& p, PixelOrder order) {
    if (order == PixelOrder::Rgba) return 0xFF000000u | (std::uint32_t{p.b} << 16) | (std::uint32_t{p.g} << 8) | p.r;
    return (std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) | p.b;
}

void compose(const Canvas& cv, GlyphCache& glyphs, std::uint32_t* out, PixelOrder order) {
    compose(cv, glyphs, out, {0, 0, kCanvasWidth, kCanvasHeight}, order);
}

void compose(const Canvas& cv, GlyphCache& glyphs, std::uint32_t* out, PixelRect area, PixelOrder order) {
    // Clipping comes first because every offset and cell index below is derived from area without
    // a further check.
    area = intersect(area, {0, 0, kCanvasWidth, kCanvasHeight});
    if (area.empty()) return;
    if (area.w == kCanvasWidth) {  // whole rows lie one after another
        const int offset = area.y * kCanvasWidth;
        paletteToRgb(cv.pixels.data() + offset, out + offset, area.w * area.h, order);
    } else {
        for (int y = area.y; y < area.bottom(); ++y) {
            const int offset = y * kCanvasWidth + area.x;
            paletteToRgb(cv.pixels.data() + offset, out + offset, area.w, order);
        }
    }
    // Every cell the area meets, and the one left of them: a full-width character's left
    // cell draws both its halves.
    const int firstRow = area.y / kCellHeight, endRow = (area.bottom() - 1) / kCellHeight + 1;
    // With 8-pixel cells, an area over x 20 to 29 takes columns 1 to 3: column 2 holds x = 20, and
    // column 1 may hold a wide glyph reaching into it.
    const int firstCol = std::max(area.x / kCellWidth - 1, 0), endCol = (area.right() - 1) / kCellWidth + 1;
    for (int row = firstRow; row < endRow; ++row) {
        const int top = row * kCellHeight;
        for (int col = firstCol; col < endCol; ++col) {
            const TextCell& cell = cv.cell(col, row);
            if (cell.ch == 0 || cell.part == CellPart::Right) continue;
            const Glyph& g = glyphs.glyph(Face::Gothic, cell.ch);
            if (g.blank()) continue;
            const int x0 = col * kCellWidth;
            // putText never leaves a glyph hanging past column 79; the area clips it here.
            const int lo = std::max(area.x - x0, 0), hi = std::min(area.right() - x0, std::min(g.width, 32));
            // Drops a glyph that ends before the area. For an area from x = 20 and a cell at x0 =
            // 8, lo is 12: an 8-pixel glyph is skipped, a 16-pixel one draws its columns 12 to 15.
            if (lo >= hi) continue;
            const std::uint32_t columns = bitSpan(lo, hi);
            const int gyEnd = std::min(g.endInkRow, area.bottom() - top);
            const std::uint32_t ink = packPixel(kTextPalette[cell.colour & 7], order);
            for (int gy = std::max(g.firstInkRow, area.y - top); gy < gyEnd; ++gy) {
                std::uint32_t* line = out + (top + gy) * kCanvasWidth + x0;
                // Each round clears the lowest set bit, so the loop runs once per ink pixel:
                // 0b10100 paints columns 2 and 4.
                for (std::uint32_t bits = g.rowBits[gy] & columns; bits; bits &= bits - 1)
                    line[std::countr_zero(bits)] = ink;
            }
        }
    }
    // Has to come after the text, since it restores graphics pixels over it. A run is taken as a
    // single row, r.y.
    for (const PixelRect& run : cv.aboveText) {
        const PixelRect r = intersect(run, area);
        if (r.empty()) continue;
        const int at = r.y * kCanvasWidth + r.x;
        paletteToRgbScalar(cv.pixels.data() + at, out + at, r.w, order);
    }
}

}  // namespace tessaro
