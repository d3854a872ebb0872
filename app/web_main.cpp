// The page's start-up: the language and the game from the address (?lang=, ?game=) or the
// browser's languages, the glyph atlas, the page's backend and the screen services, then
// the title screen. The page cannot close itself: the exit box ends Tessaro on a screen
// that says so, with a box to start it again.
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/games.h"
#include "screen/glyphs/atlas.h"
#include "screen/language/language.h"
#include "screen/window/web_backend.h"
#include "shell/title.h"

namespace {

// Where the page's files are in its own file system (web/page.cmake puts them there).
constexpr const char* kAtlasFile = "/tessaro/glyphs.atlas";
constexpr const char* kLocaleDir = "/tessaro/locale";

// clang-format off
// The address's parameters as name=value lines (the page decodes them), and the browser's
// languages, most wanted first, as a locale list ("en_GB:ja").
EM_JS(char*, pageParameters, (), {
    const lines = [], newline = String.fromCharCode(10);
    new URLSearchParams(location.search).forEach(function(value, name) {
        lines.push(name.split(newline).join(" ") + "=" + value.split(newline).join(" "));
    });
    return Module.tessaroString(lines.join(newline));
});
EM_JS(char*, pageBrowserLanguages, (), {
    const list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
    return Module.tessaroString(list.join(":").replace(/-/g, "_"));
});
EM_JS(void, pageWarn, (const char* text), {
    console.warn(UTF8ToString(text));
});
EM_JS(void, pageTitle, (const char* text), {
    document.title = UTF8ToString(text);
});
EM_JS(double, pageTestSeed, (), {
    const hooks = typeof window.tessaroTest === "object" && window.tessaroTest;
    return hooks && Number.isInteger(hooks.seed) && hooks.seed >= 0 ? hooks.seed : -1;
});
EM_JS(void, pageRestart, (), {
    location.reload();
});
// clang-format on

std::string taken(char* text) {
    std::string out = text ? text : "";
    std::free(text);
    return out;
}

void warn(const std::string& text) { pageWarn(("tessaro: " + text).c_str()); }

// A value quoted in a warning, cut short when it is long.
std::string quoted(std::string_view value) {
    if (value.size() > 40) return "\"" + std::string(value.substr(0, 40)) + "...\" (" + std::to_string(value.size()) + " bytes)";
    return "\"" + std::string(value) + "\"";
}

struct Choices {
    std::optional<std::string> language;
    int firstChoice = 0;
};

// The languages the page has: Japanese, and every catalogue it carries.
std::string pageLanguages() {
    std::string list = "ja";
    for (const std::string& code : tessaro::catalogueCodes(kLocaleDir)) list += ", " + code;
    return list;
}

// ?lang=CODE (Japanese or a catalogue's code) and ?game=NAME as --lang and --game take them; anything else, a value that is
// not one of theirs or a parameter given twice is ignored with one line on the console.
Choices readParameters() {
    Choices out;
    bool sawLang = false, sawGame = false;
    const std::string all = taken(pageParameters());
    for (std::size_t at = 0; at < all.size();) {
        const std::size_t end = std::min(all.find('\n', at), all.size());
        const std::string_view line = std::string_view(all).substr(at, end - at);
        at = end + 1;
        const std::size_t eq = line.find('=');
        const std::string_view name = line.substr(0, eq), value = line.substr(eq + 1);
        if (name == "lang" || name == "game") {
            bool& seen = name == "lang" ? sawLang : sawGame;
            if (seen) {
                warn("ignoring " + std::string(name) + "=" + quoted(value) + ": given more than once");
                continue;
            }
            seen = true;
            if (name == "lang") {
                const std::vector<std::string> codes = tessaro::catalogueCodes(kLocaleDir);
                if (value == "ja" || std::find(codes.begin(), codes.end(), value) != codes.end())
                    out.language = std::string(value);
                else
                    warn("ignoring lang=" + quoted(value) + ": not a language of the page (" + pageLanguages() + ")");
            } else if (const tessaro::GameInfo* g = tessaro::findGame(value)) {
                out.firstChoice = g->choice;
            } else {
                warn("ignoring game=" + quoted(value) + ": not a game (hex, pentagon, square, triangle, noangle, sales, hegemon)");
            }
        } else {
            warn("ignoring the parameter " + quoted(name) + ": the page takes lang and game");
        }
    }
    return out;
}

// The browser's languages, most wanted first, by the desktop's rule for its LANGUAGE list.
std::vector<std::string> browserLanguages() {
    const std::string list = taken(pageBrowserLanguages());
    return tessaro::languagesFromEnvironment([&](const char* name) -> const char* {
        if (std::string_view(name) == "LANGUAGE") return list.c_str();
        return std::string_view(name) == "LANG" ? "C.UTF-8" : nullptr;
    });
}

std::string readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the exit box leaves: one line, and a box that starts Tessaro again.
using tessaro::N_;
constexpr tessaro::LabelledBox kStartAgain{{236, 210, 404, 250}, {256, 221}, N_("もう一度はじめる")};
bool startAgainAt(tessaro::Click c) { return kStartAgain.box.strictlyContains(c.x, c.y); }

[[noreturn]] void showEnded() {
    using namespace tessaro;
    clearScreen();
    drawHeading(236, 170, N_("Tessaro は終了しました"), kWhite);
    drawLabelledBox(kStartAgain);
    waitForHit(startAgainAt);
    pageRestart();
    for (;;) screen().waitAndDispatch(-1);  // until the page goes
}

}  // namespace

int main() {
    const Choices choices = readParameters();
    tessaro::useLanguages(choices.language ? std::vector<std::string>{*choices.language} : browserLanguages(), kLocaleDir);
    // The title says where the rules are, in the language in use, as the window's does; the
    // page has no file name to start it with, so the program's own name does.
    pageTitle(tessaro::windowTitle("Tessaro").c_str());
    try {
        tessaro::GlyphCache glyphs(std::make_unique<tessaro::AtlasGlyphs>(readFile(kAtlasFile)));
        tessaro::WebBackend backend(glyphs);
        tessaro::Screen screen(backend, glyphs);
        tessaro::installScreen(&screen);
        const double seed = pageTestSeed();
        try {
            tessaro::runShell(tessaro::gameMenu(), choices.firstChoice,
                              seed >= 0 ? std::optional(static_cast<std::uint64_t>(seed)) : std::nullopt);
        } catch (const tessaro::ProgramExit&) {
        }
        showEnded();
    } catch (const tessaro::FontError& e) {
        warn(e.what());
        return 1;
    }
}
