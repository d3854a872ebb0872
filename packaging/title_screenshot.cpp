// Writes the title screen, drawn headless exactly as the window shows it, to the PNG named
// on the command line: the screenshot that the AppStream metainfo points at.
#include <cstdio>

#include "screen/window/headless.h"
#include "screen/picture/png.h"
#include "shell/title.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    try {
        tessaro::HeadlessScreen headless;
        tessaro::drawTitleScreen();
        if (!tessaro::writePng(headless.canvas(), headless.screen().glyphs, argv[1])) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
            return 1;
        }
    } catch (const tessaro::FontError& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
