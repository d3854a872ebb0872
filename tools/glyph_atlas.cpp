// The page's glyph atlas: renders, with the desktop's own glyph code and fonts, every
// glyph tools/atlas_chars.py lists ("FACE SX SY CHARACTERS" a line) and writes the atlas.
//   glyph_atlas LIST OUT
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "screen/glyphs/atlas.h"

// The list is read and rendered in full before OUT is opened, so a malformed line or a FontError
// leaves an earlier atlas untouched. Exit code 2 means wrong usage, 1 any failure reported below.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: glyph_atlas LIST OUT\n");
        return 2;
    }
    std::ifstream list(argv[1]);
    if (!list) {
        std::fprintf(stderr, "glyph_atlas: cannot read %s\n", argv[1]);
        return 1;
    }
    try {
        tessaro::GlyphCache fonts;
        std::vector<tessaro::RenderedGlyph> glyphs;
        for (std::string line; std::getline(list, line);) {
            std::istringstream in(line);
            int face = 0, sx = 0, sy = 0;
            // Exactly one space is taken after SY, so further spaces count as characters: "0 1 2
            // AB" gives face 0, sx 1, sy 2 and two glyphs. An empty line is rejected too.
            if (!(in >> face >> sx >> sy) || in.get() != ' ' || (face != 0 && face != 1) || sx < 1 || sy < 1) {
                std::fprintf(stderr, "glyph_atlas: %s: a line is not FACE SX SY CHARACTERS\n", argv[1]);
                return 1;
            }
            std::string chars;
            std::getline(in, chars);
            // The cast relies on the check above having limited face to 0 or 1.
            const auto f = static_cast<tessaro::Face>(face);
            for (char32_t ch : tessaro::decodeUtf8(chars)) glyphs.push_back({f, ch, sx, sy, fonts.glyph(f, ch, sx, sy)});
        }
        const std::string atlas = tessaro::writeAtlas(glyphs);
        std::ofstream out(argv[2], std::ios::binary);
        out.write(atlas.data(), static_cast<std::streamsize>(atlas.size()));
        // Flushing brings out buffered write errors while they can still be reported; a failed
        // open also ends here.
        if (!out.flush()) {
            std::fprintf(stderr, "glyph_atlas: cannot write %s\n", argv[2]);
            return 1;
        }
    } catch (const tessaro::FontError& e) {
        std::fprintf(stderr, "glyph_atlas: %s\n", e.what());
        return 1;
    }
    return 0;
}
