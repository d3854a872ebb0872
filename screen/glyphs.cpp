#include "screen/glyphs.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <bit>
#include <unordered_map>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace tessaro {

namespace {

struct FaceChoice {
    std::array<const char*, 3> families;
    const char* package;
};
constexpr FaceChoice kGothic{{"IPAGothic", "TakaoGothic", "Noto Sans Mono CJK JP"},
                             "fonts-ipafont-gothic"};
constexpr FaceChoice kMincho{{"IPAMincho", "TakaoMincho", "Noto Serif CJK JP"},
                             "fonts-ipafont-mincho"};

struct FontFile {
    std::string path;
    int index = 0;
};

// fontconfig always answers with some font, so a match counts only when it has the
// characters the games show.
bool findFace(const char* family, FontFile& out) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    if (!pat) return false;
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    FcPatternDestroy(pat);
    if (!match) return false;
    bool ok = false;
    FcChar8* file = nullptr;
    FcCharSet* charset = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch) {
        ok = true;
        for (FcChar32 probe : {U'無', U'ﾜ', U'\u3000', U'※'})
            ok = ok && FcCharSetHasChar(charset, probe);
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        if (ok) out = {reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(match);
    return ok;
}

FontFile locate(const FaceChoice& choice) {
    FontFile f;
    for (const char* family : choice.families)
        if (findFace(family, f)) return f;
    throw FontError(std::string("no Japanese ") + (&choice == &kGothic ? "Gothic" : "Mincho") +
                    " font found: install the Debian package " + choice.package);
}

}  // namespace

struct GlyphCache::Impl {
    FT_Library library = nullptr;
    std::array<FT_Face, 2> faces{};
    std::array<FontFile, 2> files;
    std::unordered_map<std::uint64_t, Glyph> cache;
    // The text layer asks for the same few hundred glyphs every frame: a direct table
    // for scale 1 of the Gothic face below U+10000 skips the hash.
    std::vector<const Glyph*> gothic1 = std::vector<const Glyph*>(0x10000, nullptr);

    ~Impl() {
        for (FT_Face f : faces)
            if (f) FT_Done_Face(f);
        if (library) FT_Done_FreeType(library);
    }

    Glyph render(Face face, char32_t ch, int sx, int sy) {
        Glyph g;
        g.width = (isHalfWidth(ch) ? 8 : 16) * sx;
        g.height = kCellHeight * sy;
        g.mask.assign(static_cast<std::size_t>(g.width) * g.height, 0);
        FT_Face f = faces[static_cast<int>(face)];
        // 16 px per em is the size whose advances are exactly 8 and 16; the baseline
        // sits 15 px below the top of the cell.
        if (ch > U' ' && ch != U'\u3000' && FT_Set_Pixel_Sizes(f, 16 * sx, 16 * sy) == 0 &&
            FT_Load_Char(f, ch, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) == 0) {
            const FT_GlyphSlot slot = f->glyph;
            if (slot->format != FT_GLYPH_FORMAT_BITMAP)
                FT_Render_Glyph(slot, FT_RENDER_MODE_MONO);
            const FT_Bitmap& bm = slot->bitmap;
            const int left = slot->bitmap_left;
            const int top = 15 * sy - slot->bitmap_top;
            for (unsigned row = 0; row < bm.rows; ++row) {
                const int y = top + static_cast<int>(row);
                if (y < 0 || y >= g.height) continue;
                const unsigned char* line = bm.buffer + static_cast<long>(row) * bm.pitch;
                for (unsigned col = 0; col < bm.width; ++col) {
                    const int x = left + static_cast<int>(col);
                    if (x < 0 || x >= g.width) continue;
                    const bool on = bm.pixel_mode == FT_PIXEL_MODE_MONO
                                        ? (line[col >> 3] >> (7 - (col & 7))) & 1
                                        : line[col] >= 128;
                    if (on) g.mask[y * g.width + x] = 1;
                }
            }
        }
        g.firstInkRow = g.height;
        g.endInkRow = 0;
        if (g.width <= 32) g.rowBits.assign(g.height, 0);
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                if (g.mask[y * g.width + x]) {
                    g.firstInkRow = std::min(g.firstInkRow, y);
                    g.endInkRow = y + 1;
                    if (g.width <= 32) g.rowBits[y] |= 1u << x;
                }
        return g;
    }
};

GlyphCache::GlyphCache() : impl_(std::make_unique<Impl>()) {
    if (!FcInit()) throw FontError("fontconfig could not start: install the Debian package fontconfig");
    impl_->files[0] = locate(kGothic);
    impl_->files[1] = locate(kMincho);
    if (FT_Init_FreeType(&impl_->library) != 0) throw FontError("FreeType could not start");
    for (int i = 0; i < 2; ++i) {
        if (FT_New_Face(impl_->library, impl_->files[i].path.c_str(), impl_->files[i].index,
                        &impl_->faces[i]) != 0)
            throw FontError("cannot read the font file " + impl_->files[i].path);
    }
}

GlyphCache::~GlyphCache() = default;

const Glyph& GlyphCache::glyph(Face face, char32_t ch, int sx, int sy) {
    const bool direct = face == Face::Gothic && sx == 1 && sy == 1 && ch < 0x10000;
    if (direct && impl_->gothic1[ch]) return *impl_->gothic1[ch];
    const std::uint64_t key = (static_cast<std::uint64_t>(face) << 63) |
                              (static_cast<std::uint64_t>(sx & 0xFFFF) << 47) |
                              (static_cast<std::uint64_t>(sy & 0xFFFF) << 31) | ch;
    auto it = impl_->cache.find(key);
    if (it == impl_->cache.end()) it = impl_->cache.emplace(key, impl_->render(face, ch, sx, sy)).first;
    if (direct) impl_->gothic1[ch] = &it->second;
    return it->second;
}

std::string GlyphCache::faceFile(Face face) const { return impl_->files[static_cast<int>(face)].path; }

GlyphCache& GlyphCache::shared() {
    static GlyphCache cache;
    return cache;
}

void drawText(Canvas& cv, GlyphCache& glyphs, int x, int y, std::u32string_view text, int sx,
              int sy, int c) {
    if (sx < 1 || sy < 1) return;
    for (char32_t ch : text) {
        const Glyph& g = glyphs.glyph(Face::Mincho, ch, sx, sy);
        for (int gy = g.firstInkRow; gy < g.endInkRow; ++gy)
            for (int gx = 0; gx < g.width; ++gx)
                if (g.mask[gy * g.width + gx]) cv.setPixel(x + gx, y + gy, c);
        x += g.width;
    }
}

namespace {

constexpr int kPixels = kCanvasWidth * kCanvasHeight;

std::uint32_t packed(const Rgb& p) { return (std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) | p.b; }

void paletteToRgbScalar(const std::uint8_t* src, std::uint32_t* out) {
    std::array<std::uint32_t, 16> pal;
    for (int i = 0; i < 16; ++i) pal[i] = packed(kGraphicsPalette[i]);
    for (int i = 0; i < kPixels; ++i) out[i] = pal[src[i] & 15];
}

#if defined(__x86_64__) && defined(__GNUC__)
// Sixteen pixels at a time: one byte shuffle per colour channel looks the palette up.
__attribute__((target("ssse3"))) void paletteToRgbSsse3(const std::uint8_t* src, std::uint32_t* out) {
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
    static_assert(kPixels % 16 == 0);
    for (int i = 0; i < kPixels; i += 16) {
        const __m128i idx = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)), low);
        const __m128i rr = _mm_shuffle_epi8(reds, idx);
        const __m128i gg = _mm_shuffle_epi8(greens, idx);
        const __m128i bb = _mm_shuffle_epi8(blues, idx);
        const __m128i bgLo = _mm_unpacklo_epi8(bb, gg), bgHi = _mm_unpackhi_epi8(bb, gg);
        const __m128i r0Lo = _mm_unpacklo_epi8(rr, zero), r0Hi = _mm_unpackhi_epi8(rr, zero);
        auto* o = reinterpret_cast<__m128i*>(out + i);
        _mm_storeu_si128(o, _mm_unpacklo_epi16(bgLo, r0Lo));
        _mm_storeu_si128(o + 1, _mm_unpackhi_epi16(bgLo, r0Lo));
        _mm_storeu_si128(o + 2, _mm_unpacklo_epi16(bgHi, r0Hi));
        _mm_storeu_si128(o + 3, _mm_unpackhi_epi16(bgHi, r0Hi));
    }
}
#endif

void paletteToRgb(const std::uint8_t* src, std::uint32_t* out) {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    if (ssse3) return paletteToRgbSsse3(src, out);
#endif
    paletteToRgbScalar(src, out);
}

}  // namespace

void compose(const Canvas& cv, GlyphCache& glyphs, std::uint32_t* out) {
    paletteToRgb(cv.pixels.data(), out);
    for (int row = 0; row < kTextRows; ++row) {
        for (int col = 0; col < kTextCols; ++col) {
            const TextCell& cell = cv.cell(col, row);
            if (cell.ch == 0 || cell.part == CellPart::Right) continue;
            const Glyph& g = glyphs.glyph(Face::Gothic, cell.ch);
            if (g.blank()) continue;
            const std::uint32_t ink = packed(kTextPalette[cell.colour & 7]);
            const int x0 = col * kCellWidth;
            // putText never leaves a glyph hanging past column 79, so no clipping here.
            for (int gy = g.firstInkRow; gy < g.endInkRow; ++gy) {
                std::uint32_t* line = out + (row * kCellHeight + gy) * kCanvasWidth + x0;
                for (std::uint32_t bits = g.rowBits[gy]; bits; bits &= bits - 1)
                    line[std::countr_zero(bits)] = ink;
            }
        }
    }
}

}  // namespace tessaro
