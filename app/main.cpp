// Start-up: the window, the fonts and the screen services, then the title screen.
#include <cstdio>
#include <string>

#include "app/games.h"
#include "app/title.h"
#include "screen/sdl_backend.h"
#include "screen/signals.h"

namespace {

// The window title: the executable's file name without its extension.
std::string programName(const char* argv0) {
    std::string name = argv0 ? argv0 : "tessaro";
    if (auto slash = name.find_last_of('/'); slash != std::string::npos) name.erase(0, slash + 1);
    if (auto dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name.erase(dot);
    return name.empty() ? "tessaro" : name;
}

}  // namespace

int main(int argc, char** argv) {
    (void)argc;
    const std::string name = programName(argv[0]);
    tessaro::catchEndingSignals();
    try {
        // Faces found, and the title's glyphs rendered, in the background while SDL starts.
        tessaro::GlyphCache glyphs(tessaro::titleGlyphs());
        tessaro::SdlBackend backend(name, glyphs);
        tessaro::Screen screen(backend, glyphs);
        tessaro::installScreen(&screen);
        tessaro::runShell(tessaro::gameMenu());
    } catch (const tessaro::ProgramExit&) {
        tessaro::endByCaughtSignal();  // unwound as from a closed window; now ended by the signal
        return 0;
    } catch (const tessaro::FontError& e) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), e.what());
        return 1;
    } catch (const tessaro::DisplayError& e) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), e.what());
        return 1;
    }
}
