// Start-up: the command line, then the window, the fonts and the screen services, then
// the title screen (or the game the command line asked for).
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/games.h"
#include "screen/language/language.h"
#include "screen/window/sdl_backend.h"
#include "screen/window/signals.h"
#include "shell/title.h"

namespace {

// The executable's file name without its extension: the window's title begins with it.
std::string programName(const char* argv0) {
    std::string name = argv0 ? argv0 : "tessaro";
    if (auto slash = name.find_last_of('/'); slash != std::string::npos) name.erase(0, slash + 1);
    if (auto dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name.erase(dot);
    return name.empty() ? "tessaro" : name;
}

// Where the running program is, to find its catalogues beside it.
std::string executablePath(const char* argv0) {
    char buf[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0) return std::string(buf, static_cast<std::size_t>(n));
    return argv0 ? argv0 : "";
}

// What was printed must have reached its file, as for the standard tools: a full disk or
// a closed pipe is an error.
int finishOutput(const std::string& name) {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    std::fprintf(stderr, "%s: write error: %s\n", name.c_str(), std::strerror(errno));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string name = programName(argc > 0 ? argv[0] : nullptr);
    // The catalogues' folder is looked for only when a language other than Japanese is wanted.
    std::optional<std::string> localeDir;
    const auto catalogues = [&]() -> const std::string& {
        if (!localeDir)
            localeDir = tessaro::findLocaleDir(executablePath(argc > 0 ? argv[0] : nullptr), TESSARO_INSTALLED_LOCALEDIR);
        return *localeDir;
    };
    const tessaro::CommandLine cl =
        tessaro::parseCommandLine(std::vector<std::string_view>(argv + (argc > 0 ? 1 : 0), argv + argc),
                                  {[&](const std::string& code) { return tessaro::hasCatalogue(catalogues(), code); },
                                   [&] { return tessaro::catalogueCodes(catalogues()); }});
    switch (cl.action) {
    case tessaro::CommandLine::Action::Help:
        std::fputs(tessaro::usageText(name).c_str(), stdout);
        return finishOutput(name);
    case tessaro::CommandLine::Action::Version:
        std::printf("tessaro %s\n", TESSARO_VERSION);
        return finishOutput(name);
    case tessaro::CommandLine::Action::Error:
        std::fprintf(stderr, "%s: %s\n%s", name.c_str(), cl.error.c_str(), tessaro::usageText(name).c_str());
        return 2;
    case tessaro::CommandLine::Action::Play:
        break;
    }
    // A missing or damaged catalogue is passed over; with none left the texts are Japanese.
    const std::vector<std::string> wanted =
        cl.language ? std::vector<std::string>{*cl.language} : tessaro::languagesFromEnvironment();
    if (!wanted.empty() && tessaro::catalogueCandidates(wanted.front()) != std::vector<std::string>{"ja"})
        tessaro::useLanguages(wanted, catalogues());
    tessaro::catchEndingSignals();
    try {
        // Faces found, and the title's glyphs rendered, in the background while SDL starts.
        tessaro::GlyphCache glyphs(tessaro::titleGlyphs());
        // The title says where the rules are, in the language in use.
        tessaro::SdlBackend backend(name, glyphs, {cl.scale, cl.fullscreen, 0, 0, tessaro::windowTitle(name)});
        tessaro::Screen screen(backend, glyphs);
        tessaro::installScreen(&screen);
        tessaro::runShell(tessaro::gameMenu(), cl.firstChoice);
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
