// Start-up: the window, the fonts and the screen services, then the title screen.
#include <cstdio>
#include <string>

#include "screen/sdl_backend.h"
#include "shell/shell.h"

#ifdef TESSARO_HAS_hex
#include "games/hex/play.h"
#endif
#ifdef TESSARO_HAS_pentagon
#include "games/pentagon/play.h"
#endif
#ifdef TESSARO_HAS_noangle
#include "games/noangle/play.h"
#endif
#ifdef TESSARO_HAS_sales
#include "games/sales/play.h"
#endif
#ifdef TESSARO_HAS_hegemon
#include "games/hegemon/play.h"
#endif
#ifdef TESSARO_HAS_square
#include "games/square/play.h"
#endif
#ifdef TESSARO_HAS_triangle
#include "games/triangle/play.h"
#endif

namespace {

// Each game has a fixed slot, so leaving one out of the build does not shift the others; its slot
// keeps the initial value from m{}.
tessaro::Menu menu() {
    tessaro::Menu m{};
#ifdef TESSARO_HAS_hex
    m[0].play = tessaro::playHexWar;
#endif
#ifdef TESSARO_HAS_pentagon
    m[1] = {tessaro::playPentagonWar, tessaro::pentagonF10Handler};
#endif
#ifdef TESSARO_HAS_square
    m[2].play = tessaro::playSquareWar;
#endif
#ifdef TESSARO_HAS_triangle
    m[3].play = tessaro::playTriangleWar;
#endif
#ifdef TESSARO_HAS_noangle
    m[4].play = tessaro::playNoAngleWar;
#endif
#ifdef TESSARO_HAS_sales
    m[5].play = tessaro::playExclusiveSales;
#endif
#ifdef TESSARO_HAS_hegemon
    m[6].play = tessaro::playCentralPlainHegemon;
#endif
    return m;
}

// The window title: the executable's file name without its extension.
std::string programName(const char* argv0) {
    std::string name = argv0 ? argv0 : "tessaro";
    // The directory goes first, so a dot in it is not taken for the extension: "/opt/a.b/hex.bin"
    // gives "hex".
    if (auto slash = name.find_last_of('/'); slash != std::string::npos) name.erase(0, slash + 1);
    // A dot in first place is kept, as in ".hex", where cutting there would leave nothing.
    if (auto dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name.erase(dot);
    return name.empty() ? "tessaro" : name;
}

}  // namespace

int main(int argc, char** argv) {
    (void)argc;
    // Computed outside the try block because the handlers below print it.
    const std::string name = programName(argv[0]);
    try {
        // The order matters: the backend is built with glyphs and the screen with both, and they
        // are destroyed in reverse, also when an exception leaves the block.
        tessaro::GlyphCache glyphs;
        tessaro::SdlBackend backend(name, glyphs);
        tessaro::Screen screen(backend, glyphs);
        // The shell's functions reach the screen through screen(), so it is installed before
        // runShell.
        tessaro::installScreen(&screen);
        tessaro::runShell(menu());
    } catch (const tessaro::ProgramExit&) {
        return 0;
    } catch (const tessaro::FontError& e) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), e.what());
        return 1;
    } catch (const tessaro::DisplayError& e) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), e.what());
        return 1;
    }
}
