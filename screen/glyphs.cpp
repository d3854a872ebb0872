#include "screen/glyphs.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <unordered_map>

#include <sys/stat.h>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/wait.h>
#include <unistd.h>
#endif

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

bool isDirectory(const char* path) {
    struct stat st {};
    return path && *path && stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

FontFile locate(const FaceChoice& choice) {
    FontFile f;
    for (const char* family : choice.families)
        if (findFace(family, f)) return f;
    const std::string face = &choice == &kGothic ? "Gothic" : "Mincho";
    // FONTCONFIG_FILE naming a directory: fontconfig reads only the numbered snippets in
    // it, and so knows no fonts however many are installed.
    if (const char* file = std::getenv("FONTCONFIG_FILE"); isDirectory(file))
        throw FontError("no usable Japanese " + face + " font found: FONTCONFIG_FILE=" + file +
                        " names a directory, not a fontconfig configuration file");
    throw FontError("no Japanese " + face + " font found: install the Debian package " + choice.package);
}

// The rows holding ink, and the bit rows the text layer draws from.
void findInk(Glyph& g) {
    g.firstInkRow = g.height;
    g.endInkRow = 0;
    g.rowBits.clear();
    if (g.width <= 32) g.rowBits.assign(g.height, 0);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (g.mask[y * g.width + x]) {
                g.firstInkRow = std::min(g.firstInkRow, y);
                g.endInkRow = y + 1;
                if (g.width <= 32) g.rowBits[y] |= 1u << x;
            }
}

// Glyphs travel from the loader process as: key, width, height, then the mask's bytes.
// The message starts with 'K' and the two faces' files, or with 'E' and the FontError's
// text.
struct MessageOut {
    std::string bytes;
    MessageOut() = default;
    explicit MessageOut(char kind) : bytes(1, kind) {}
    void put(std::uint32_t v) { bytes.append(reinterpret_cast<const char*>(&v), sizeof v); }
    void put(std::string_view s) {
        put(static_cast<std::uint32_t>(s.size()));
        bytes.append(s);
    }
};

// Each getter fails (returns false) past the end, and then stays failed.
struct MessageIn {
    std::string_view rest;
    bool ok = true;
    bool get(std::uint32_t& v) {
        ok = ok && rest.size() >= sizeof v;
        if (!ok) return false;
        std::memcpy(&v, rest.data(), sizeof v);
        rest.remove_prefix(sizeof v);
        return true;
    }
    bool get(std::string& s, std::size_t limit) {
        std::uint32_t n = 0;
        ok = get(n) && n <= limit && n <= rest.size();
        if (!ok) return false;
        s.assign(rest.substr(0, n));
        rest.remove_prefix(n);
        return true;
    }
    bool done() const { return ok && rest.empty(); }
};

}  // namespace

struct GlyphCache::Impl {
    // False while the loader process is still at work; every use waits for it.
    bool ready = false;
    pid_t loader = -1;
    int fromLoader = -1;  // the read end of the loader's pipe
    std::string failure;  // the loader's FontError, thrown again at every use

    FT_Library library = nullptr;
    std::array<FT_Face, 2> faces{};
    std::array<FontFile, 2> files;
    std::unordered_map<std::uint64_t, Glyph> cache;
    // The text layer asks for the same few hundred glyphs every frame: a direct table
    // for scale 1 of the Gothic face below U+10000 skips the hash. calloc leaves its
    // pages unmapped until a glyph lands in one, so start-up pays for none of the rest.
    std::unique_ptr<const Glyph*[], void (*)(void*)> gothic1{newTable(), &std::free};
    static const Glyph** newTable() {
        auto* table = static_cast<const Glyph**>(std::calloc(0x10000, sizeof(const Glyph*)));
        if (!table) throw std::bad_alloc();
        return table;
    }

    ~Impl() {
        if (fromLoader >= 0) close(fromLoader);
        if (loader > 0) waitpid(loader, nullptr, 0);
        for (FT_Face f : faces)
            if (f) FT_Done_Face(f);
        if (library) FT_Done_FreeType(library);
    }

    void locateFaces() {
        if (!FcInit()) throw FontError("fontconfig could not start: install the Debian package fontconfig");
        files[0] = locate(kGothic);
        files[1] = locate(kMincho);
    }

    void openFaces() {
        if (FT_Init_FreeType(&library) != 0) throw FontError("FreeType could not start");
        for (int i = 0; i < 2; ++i) {
            if (FT_New_Face(library, files[i].path.c_str(), files[i].index, &faces[i]) != 0)
                throw FontError("cannot read the font file " + files[i].path);
        }
    }

    // A glyph's place in the cache: face, scales and character in one number.
    struct GlyphKey {
        Face face;
        char32_t ch;
        int sx, sy;
    };
    static std::uint64_t key(Face face, char32_t ch, int sx, int sy) {
        return (static_cast<std::uint64_t>(face) << 63) | (static_cast<std::uint64_t>(sx & 0xFFFF) << 47) |
               (static_cast<std::uint64_t>(sy & 0xFFFF) << 31) | ch;
    }
    static GlyphKey unkey(std::uint64_t k) {
        return {static_cast<Face>(k >> 63), static_cast<char32_t>(k & 0x7FFFFFFF),
                static_cast<int>((k >> 47) & 0xFFFF), static_cast<int>((k >> 31) & 0xFFFF)};
    }

    const Glyph& keep(Face face, char32_t ch, int sx, int sy, Glyph g) {
        const Glyph& kept = cache.insert_or_assign(key(face, ch, sx, sy), std::move(g)).first->second;
        if (face == Face::Gothic && sx == 1 && sy == 1 && ch < 0x10000) gothic1[ch] = &kept;
        return kept;
    }

    const Glyph& glyph(Face face, char32_t ch, int sx, int sy) {
        const bool direct = face == Face::Gothic && sx == 1 && sy == 1 && ch < 0x10000;
        if (direct && gothic1[ch]) return *gothic1[ch];
        if (auto it = cache.find(key(face, ch, sx, sy)); it != cache.end()) return it->second;
        // Glyphs that came from the loader need no face; the first one drawn here opens them.
        if (!library) openFaces();
        return keep(face, ch, sx, sy, render(face, ch, sx, sy));
    }

#if defined(__unix__) || defined(__APPLE__)
    // The faces are looked up, and the first screen's glyphs rendered, in a child process
    // while SDL starts in this one. A thread would overlap as well, but once a process has
    // a second thread every stdio read takes a lock, and where SDL's X11 start-up still
    // reads a compose table (one the user names, half a megabyte of it for the locale's
    // own) it reads it one character at a time: that alone then costs as much as the fonts.
    bool startLoader(const std::vector<GlyphRun>& ahead) {
        int fds[2];
        if (pipe(fds) != 0) return false;
        const pid_t pid = fork();
        if (pid < 0) {
            close(fds[0]);
            close(fds[1]);
            return false;
        }
        if (pid == 0) {
            close(fds[0]);
            MessageOut out;
            try {
                locateFaces();
                openFaces();
                for (const GlyphRun& run : ahead)
                    for (char32_t ch : decodeUtf8(run.text)) glyph(run.face, ch, run.sx, run.sy);
                out = report();
            } catch (const FontError& e) {
                out = MessageOut('E');
                out.put(e.what());
            } catch (...) {
                out.bytes.clear();  // the parent finds the faces itself
            }
            const std::string& bytes = out.bytes;
            for (std::size_t at = 0; at < bytes.size();) {
                const ssize_t n = write(fds[1], bytes.data() + at, bytes.size() - at);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) break;
                at += static_cast<std::size_t>(n);
            }
            _exit(0);
        }
        close(fds[1]);
        loader = pid;
        fromLoader = fds[0];
        return true;
    }

    MessageOut report() const {
        MessageOut out('K');
        for (const FontFile& f : files) {
            out.put(f.path);
            out.put(static_cast<std::uint32_t>(f.index));
        }
        for (const auto& [k, g] : cache) {
            out.put(static_cast<std::uint32_t>(k >> 32));
            out.put(static_cast<std::uint32_t>(k));
            out.put(static_cast<std::uint32_t>(g.width));
            out.put(static_cast<std::uint32_t>(g.height));
            out.put(std::string_view(reinterpret_cast<const char*>(g.mask.data()), g.mask.size()));
        }
        return out;
    }

    // The loader's answer: true when it was whole (a FontError included).
    bool takeReport(std::string_view bytes) {
        if (bytes.empty() || (bytes[0] != 'K' && bytes[0] != 'E')) return false;
        const char kind = bytes[0];
        MessageIn in{bytes.substr(1)};
        if (kind == 'E') return in.get(failure, 4096) && in.done();
        std::array<FontFile, 2> found;
        for (FontFile& f : found) {
            std::uint32_t index = 0;
            if (!in.get(f.path, 4096) || !in.get(index)) return false;
            f.index = static_cast<int>(index);
        }
        std::unordered_map<std::uint64_t, Glyph> glyphs;
        while (!in.done()) {
            std::uint32_t high = 0, low = 0, width = 0, height = 0;
            std::string mask;
            if (!in.get(high) || !in.get(low) || !in.get(width) || !in.get(height) || !in.get(mask, 1u << 20) ||
                mask.size() != std::size_t{width} * height)
                return false;
            Glyph g;
            g.width = static_cast<int>(width);
            g.height = static_cast<int>(height);
            g.mask.assign(mask.begin(), mask.end());
            findInk(g);
            glyphs.emplace((std::uint64_t{high} << 32) | low, std::move(g));
        }
        files = found;
        for (auto& [k, g] : glyphs) {
            const GlyphKey at = unkey(k);
            keep(at.face, at.ch, at.sx, at.sy, std::move(g));
        }
        return true;
    }

    void finishLoader() {
        std::string bytes;
        char buf[65536];
        for (;;) {
            const ssize_t n = read(fromLoader, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            bytes.append(buf, static_cast<std::size_t>(n));
        }
        close(fromLoader);
        fromLoader = -1;
        while (waitpid(loader, nullptr, 0) < 0 && errno == EINTR) {
        }
        loader = -1;
        // A loader that died half-way: the same work, here.
        if (!takeReport(bytes)) locateFaces();
    }
#else
    bool startLoader(const std::vector<GlyphRun>&) { return false; }
    void finishLoader() {}
#endif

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
        findInk(g);
        return g;
    }
};

GlyphCache::GlyphCache() : impl_(std::make_unique<Impl>()) {
    impl_->locateFaces();
    impl_->openFaces();
    impl_->ready = true;
}

GlyphCache::GlyphCache(const std::vector<GlyphRun>& ahead) : impl_(std::make_unique<Impl>()) {
    if (impl_->startLoader(ahead)) return;
    // No process to be had: the same work, here.
    impl_->locateFaces();
    for (const GlyphRun& run : ahead)
        for (char32_t ch : decodeUtf8(run.text)) impl_->glyph(run.face, ch, run.sx, run.sy);
    impl_->ready = true;
}

GlyphCache::~GlyphCache() = default;

void GlyphCache::wait() const {
    if (impl_->ready) return;
    if (impl_->loader > 0) impl_->finishLoader();
    if (!impl_->failure.empty()) throw FontError(impl_->failure);
    impl_->ready = true;
}

const Glyph& GlyphCache::glyph(Face face, char32_t ch, int sx, int sy) {
    if (!impl_->ready) wait();
    return impl_->glyph(face, ch, sx, sy);
}

std::string GlyphCache::faceFile(Face face) const {
    wait();
    return impl_->files[static_cast<int>(face)].path;
}

std::size_t GlyphCache::rendered() const {
    wait();
    return impl_->cache.size();
}

GlyphCache& GlyphCache::shared() {
    static GlyphCache cache;
    return cache;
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
    cv.damage.add({x0, y, x - x0, height});
}

namespace {

std::uint32_t packed(const Rgb& p) { return (std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) | p.b; }

void paletteToRgbScalar(const std::uint8_t* src, std::uint32_t* out, int n) {
    std::array<std::uint32_t, 16> pal;
    for (int i = 0; i < 16; ++i) pal[i] = packed(kGraphicsPalette[i]);
    for (int i = 0; i < n; ++i) out[i] = pal[src[i] & 15];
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
    paletteToRgbScalar(src + i, out + i, n - i);
}
#endif

void paletteToRgb(const std::uint8_t* src, std::uint32_t* out, int n) {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    if (ssse3) return paletteToRgbSsse3(src, out, n);
#endif
    paletteToRgbScalar(src, out, n);
}

// Bits lo..hi-1 set, for 0 <= lo <= hi <= 32.
std::uint32_t bitSpan(int lo, int hi) {
    const std::uint64_t upTo = (std::uint64_t{1} << hi) - 1;
    return static_cast<std::uint32_t>(upTo & ~((std::uint64_t{1} << lo) - 1));
}

}  // namespace

void compose(const Canvas& cv, GlyphCache& glyphs, std::uint32_t* out) {
    compose(cv, glyphs, out, {0, 0, kCanvasWidth, kCanvasHeight});
}

void compose(const Canvas& cv, GlyphCache& glyphs, std::uint32_t* out, PixelRect area) {
    area = intersect(area, {0, 0, kCanvasWidth, kCanvasHeight});
    if (area.empty()) return;
    if (area.w == kCanvasWidth) {  // whole rows lie one after another
        const int offset = area.y * kCanvasWidth;
        paletteToRgb(cv.pixels.data() + offset, out + offset, area.w * area.h);
    } else {
        for (int y = area.y; y < area.bottom(); ++y) {
            const int offset = y * kCanvasWidth + area.x;
            paletteToRgb(cv.pixels.data() + offset, out + offset, area.w);
        }
    }
    // Every cell the area meets, and the one left of them: a full-width character's left
    // cell draws both its halves.
    const int firstRow = area.y / kCellHeight, endRow = (area.bottom() - 1) / kCellHeight + 1;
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
            if (lo >= hi) continue;
            const std::uint32_t columns = bitSpan(lo, hi);
            const int gyEnd = std::min(g.endInkRow, area.bottom() - top);
            const std::uint32_t ink = packed(kTextPalette[cell.colour & 7]);
            for (int gy = std::max(g.firstInkRow, area.y - top); gy < gyEnd; ++gy) {
                std::uint32_t* line = out + (top + gy) * kCanvasWidth + x0;
                for (std::uint32_t bits = g.rowBits[gy] & columns; bits; bits &= bits - 1)
                    line[std::countr_zero(bits)] = ink;
            }
        }
    }
}

}  // namespace tessaro
