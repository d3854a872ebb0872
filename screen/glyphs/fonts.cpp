// The desktop's glyphs: the two faces (font_files.h) rendered with FreeType, the first
// screen's glyphs in a process of their own while the window opens.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <map>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "screen/glyphs/font_files.h"
#include "screen/glyphs/glyphs.h"

namespace tessaro {

namespace {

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

// The glyphs rendered ahead as one message, in the cache's order of keys.
struct AheadKey {
    Face face;
    char32_t ch;
    int sx, sy;
    auto operator<=>(const AheadKey&) const = default;
};

class FontGlyphs : public GlyphSource {
public:
    // Finds and opens both faces here and now; throws FontError.
    FontGlyphs() {
        locateFaces();
        openFaces();
    }
    // Starts finding the faces and rendering `ahead` in the background; ready() waits.
    explicit FontGlyphs(const std::vector<GlyphRun>& ahead) {
        if (startLoader(ahead)) return;
        // No process to be had: the same work, here.
        locateFaces();
        renderAhead(ahead);
    }
    ~FontGlyphs() override {
        if (fromLoader >= 0) close(fromLoader);
        if (loader > 0) waitpid(loader, nullptr, 0);
        for (FT_Face f : faces)
            if (f) FT_Done_Face(f);
        if (library) FT_Done_FreeType(library);
    }

    std::vector<RenderedGlyph> ready() override {
        if (loader > 0) finishLoader();
        if (!failure.empty()) throw FontError(failure);
        std::vector<RenderedGlyph> out;
        out.reserve(ahead_.size());
        for (auto& [k, g] : ahead_) out.push_back({k.face, k.ch, k.sx, k.sy, std::move(g)});
        ahead_.clear();
        return out;
    }

    std::string faceFile(Face face) const override { return files[static_cast<int>(face)].path; }

    Glyph render(Face face, char32_t ch, int sx, int sy) override {
        if (!library) openFaces();
        Glyph g = blankGlyph(ch, sx, sy);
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
        finishGlyph(g);
        return g;
    }

private:
    pid_t loader = -1;
    int fromLoader = -1;  // the read end of the loader's pipe
    std::string failure;  // the loader's FontError, thrown again at every use

    FT_Library library = nullptr;
    std::array<FT_Face, 2> faces{};
    std::array<FontFile, 2> files;
    std::map<AheadKey, Glyph> ahead_;

    void locateFaces() { files = tessaro::locateFaces(); }

    void openFaces() {
        if (FT_Init_FreeType(&library) != 0) throw FontError("FreeType could not start");
        for (int i = 0; i < 2; ++i) {
            if (FT_New_Face(library, files[i].path.c_str(), files[i].index, &faces[i]) != 0)
                throw FontError("cannot read the font file " + files[i].path);
        }
    }

    void renderAhead(const std::vector<GlyphRun>& runs) {
        for (const GlyphRun& run : runs)
            for (char32_t ch : decodeUtf8(run.text)) {
                const AheadKey k{run.face, ch, run.sx, run.sy};
                if (!ahead_.contains(k)) ahead_.emplace(k, render(run.face, ch, run.sx, run.sy));
            }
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
                renderAhead(ahead);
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
        for (const auto& [k, g] : ahead_) {
            out.put(static_cast<std::uint32_t>(k.face));
            out.put(static_cast<std::uint32_t>(k.ch));
            out.put(static_cast<std::uint32_t>(k.sx));
            out.put(static_cast<std::uint32_t>(k.sy));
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
        std::map<AheadKey, Glyph> glyphs;
        while (!in.done()) {
            std::uint32_t face = 0, ch = 0, sx = 0, sy = 0, width = 0, height = 0;
            std::string mask;
            if (!in.get(face) || !in.get(ch) || !in.get(sx) || !in.get(sy) || !in.get(width) || !in.get(height) ||
                !in.get(mask, 1u << 20) || face > 1 || mask.size() != std::size_t{width} * height)
                return false;
            Glyph g;
            g.width = static_cast<int>(width);
            g.height = static_cast<int>(height);
            g.mask.assign(mask.begin(), mask.end());
            finishGlyph(g);
            glyphs.emplace(AheadKey{static_cast<Face>(face), static_cast<char32_t>(ch), static_cast<int>(sx),
                                    static_cast<int>(sy)},
                           std::move(g));
        }
        files = found;
        ahead_ = std::move(glyphs);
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
        if (!takeReport(bytes)) {
            try {
                locateFaces();
            } catch (const FontError& e) {
                failure = e.what();
            }
        }
    }
#else
    bool startLoader(const std::vector<GlyphRun>&) { return false; }
    void finishLoader() {}
#endif
};

}  // namespace

GlyphCache::GlyphCache() : GlyphCache(std::make_unique<FontGlyphs>()) {}

GlyphCache::GlyphCache(const std::vector<GlyphRun>& ahead) : GlyphCache(std::make_unique<FontGlyphs>(ahead)) {}

GlyphCache& GlyphCache::shared() {
    static GlyphCache cache;
    return cache;
}

}  // namespace tessaro
