// The desktop's side of the page's pixel tests: plays scenarios headless, from start-up as
// the page runs it (runShell with the real menu and a pinned seed), and writes, for every
// wait for input, the screen it showed (PNG, and a hash of its RGB bytes) and the input
// given there. tests/web/pixels.test.mjs gives the page the same input at the same waits
// and compares its canvas.
//   web_reference LOCALEDIR OUTDIR [NAME]   (NAME: that scenario alone)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/games.h"
#include "games/noangle/rules.h"
#include "screen/window/headless.h"
#include "screen/language/language.h"
#include "screen/picture/png.h"
#include "shell/title.h"

namespace tessaro {
namespace {

namespace fs = std::filesystem;

// The next input at the wait with this index, or nullopt to end.
using Script = std::function<std::optional<Event>(int wait, const Screen& s)>;

struct Scenario {
    std::string name;
    std::string language;  // the page's ?lang=
    Script script;
    std::uint64_t seed = 12345;
};

// A fixed list of inputs, then the end.
Script inputs(std::vector<Event> events) {
    return [events](int wait, const Screen&) -> std::optional<Event> {
        if (wait < static_cast<int>(events.size())) return events[static_cast<std::size_t>(wait)];
        return std::nullopt;
    };
}

bool showsTitle(const Screen& s) { return s.canvas.cell(35, 4).ch == U'f' && s.canvas.cell(60, 4).ch == U'V'; }

// The list first; then the candidates in turn (ignored where they hit nothing) until the
// title screen shows again; then the end.
Script thenUntilTitle(std::vector<Event> first, std::vector<Point> candidates, int limit = 4000) {
    return [first, candidates, limit](int wait, const Screen& s) -> std::optional<Event> {
        if (wait < static_cast<int>(first.size())) return first[static_cast<std::size_t>(wait)];
        if (showsTitle(s) || wait > limit) return std::nullopt;
        const Point p = candidates[static_cast<std::size_t>(wait - first.size()) % candidates.size()];
        return Event::press(p.x, p.y);
    };
}

Event press(Point p) { return Event::press(p.x, p.y); }

// No-Angle War, a person (BLUE) against the computer: at each of the person's turns the
// first legal cell in reading order, read off the stones on the screen, or a pass; at the
// end No, and the title again.
std::optional<Event> noAngleAsAPerson(const Screen& s) {
    using namespace noangle;
    if (showsTitle(s)) return std::nullopt;
    if (s.canvas.cell(55, 4).ch == U'Ｇ') return Event::press(500, 270);  // ＧＡＭＥ終了: replay? No
    Cells cells{};
    for (int r = 1; r <= kSize; ++r)
        for (int c = 1; c <= kSize; ++c) {
            const int colour = s.canvas.pixel(32 * c + 56, 36 * r + 63);
            cells[r - 1][c - 1] = colour == kBlue ? kBlueStone : colour == kRed ? kRedStone : kEmpty;
        }
    Board board = newBoard();
    setCells(board, cells);
    for (int r = 1; r <= kSize; ++r)
        for (int c = 1; c <= kSize; ++c)
            if (flipCount(board, kBlueSide, r, c) > 0) return Event::press(32 * c + 56, 36 * r + 63);
    return Event::press(500, 160);  // パス
}

// Where each game's box on the title menu is.
constexpr Point kMenuBox[7] = {{190, 200}, {190, 250}, {190, 300}, {190, 350}, {450, 198}, {450, 250}, {450, 300}};

std::vector<Scenario> scenarios() {
    std::vector<Scenario> out;
    // The title, then each game's first screen.
    for (const char* lang : {"ja", "en"})
        for (const GameInfo& g : allGames())
            out.push_back({std::string(lang == std::string("ja") ? "" : "en-") + "first-" + std::string(g.name), lang,
                           inputs({press(kMenuBox[g.choice - 1])})});
    out.push_back({"fr-first-noangle", "fr", inputs({press(kMenuBox[4])})});
    // Every page of one game's rules, turned by clicks until they close.
    out.push_back({"rules-noangle", "ja", [](int wait, const Screen& s) -> std::optional<Event> {
                       if (wait == 0) return press(kMenuBox[4]);
                       if (wait == 1) return Event::help();
                       if (&s.shown() != &s.canvas) return Event::press(320, 300);
                       return std::nullopt;
                   }});
    // For the page's own tests: Tessaro's rules on F1, closed with Esc; two taps in a row on
    // No-Angle War's option screens; a person's first move there against the computer.
    out.push_back({"rules-title", "ja", inputs({Event::help(), Event::keyPress('\x1b')})});
    out.push_back({"taps-noangle", "ja", inputs({press(kMenuBox[4]), Event::press(300, 250), Event::press(260, 198)})});
    out.push_back({"pause-noangle", "ja", inputs({press(kMenuBox[4]), Event::press(300, 150), Event::press(260, 198),
                                                Event::press(32 * 5 + 56, 36 * 3 + 63)})});
    // Whole games: computers against computers where a game has them, to the replay
    // question, No, and the title screen again; and games a person clicks.
    out.push_back({"game-noangle", "ja", thenUntilTitle({press(kMenuBox[4]), Event::press(300, 300), Event::press(394, 198)},
                                                     {{500, 270}})});
    out.push_back({"game-square", "ja", thenUntilTitle({press(kMenuBox[2]), Event::press(320, 303), Event::press(422, 216)},
                                                    {{577, 225}})});
    out.push_back({"game-triangle", "ja", thenUntilTitle({press(kMenuBox[3]), Event::press(300, 303), Event::press(300, 253),
                                                        Event::press(300, 148)},
                                                       {{577, 225}})});
    out.push_back({"game-sales", "ja", thenUntilTitle({press(kMenuBox[5]), Event::press(320, 185), Event::press(220, 303),
                                                     Event::press(500, 243), Event::press(500, 243), Event::press(227, 99),
                                                     Event::press(450, 255)},
                                                    {{520, 356}})});
    out.push_back({"game-hex", "ja", thenUntilTitle({press(kMenuBox[0]), Event::press(46 * 2 + 136, 109), Event::press(422, 216),
                                                   Event::press(406, 225), Event::press(406, 261)},
                                                  {{577, 132}, {320, 300}})});
    out.push_back({"game-pentagon", "ja", thenUntilTitle({press(kMenuBox[1]), Event::press(113, 109), Event::press(64 * 2 + 96, 109),
                                                        Event::press(406, 225), Event::press(406, 261)},
                                                       {{597, 135}, {300, 420}})});
    // A person against the computer, with the legal cells shown.
    out.push_back({"game-noangle-person", "ja", [](int wait, const Screen& s) -> std::optional<Event> {
                       const Event first[] = {press(kMenuBox[4]), Event::press(300, 150), Event::press(260, 198)};
                       if (wait < 3) return first[wait];
                       return wait < 400 ? noAngleAsAPerson(s) : std::nullopt;
                   }});
    // The keyboard on Pentagon War's map: its frame moved over the regions, crossing their
    // soldier numbers, and a base chosen with Enter.
    out.push_back({"keys-pentagon", "ja",
                   inputs({press(kMenuBox[1]), Event::press(113, 109), Event::press(64 * 2 + 96, 109),
                           Event::press(264, 224), Event::press(405, 260), Event::navigate(Event::Nav::Next),
                           Event::navigate(Event::Nav::Down), Event::navigate(Event::Nav::Down),
                           Event::navigate(Event::Nav::Right), Event::navigate(Event::Nav::Right),
                           Event::activate()})});
    // Central Plain Hegemon is always a person's: its armies clicked in turn.
    std::vector<Point> armies;
    for (int k = 1; k <= 10; ++k) armies.push_back({32 * k + 24, 412});
    armies.push_back({540, 409});
    out.push_back({"game-hegemon", "ja", thenUntilTitle({press(kMenuBox[6]), Event::press(320, 189)}, armies)});
    return out;
}

std::uint32_t fnv1a(const std::vector<std::uint32_t>& rgb) {
    std::uint32_t h = 0x811c9dc5u;
    for (std::uint32_t p : rgb)
        for (int shift : {16, 8, 0}) h = (h ^ ((p >> shift) & 0xFF)) * 0x01000193u;
    return h;
}

std::string eventJson(const std::optional<Event>& ev) {
    if (!ev) return "null";
    switch (ev->type) {
    case Event::Type::Press: return "{\"press\": [" + std::to_string(ev->x) + ", " + std::to_string(ev->y) + "]}";
    case Event::Type::Help: return "{\"key\": \"F1\"}";
    case Event::Type::PageDown: return "{\"key\": \"PageDown\"}";
    case Event::Type::PageUp: return "{\"key\": \"PageUp\"}";
    case Event::Type::F10: return "{\"key\": \"F10\"}";
    case Event::Type::Key: return ev->key == '\x1b' ? "{\"key\": \"Escape\"}" : "null";
    case Event::Type::Navigate: {
        // The page's names of the keys (Shift+Tab has none here: no scenario uses it).
        static constexpr const char* kKeys[] = {"ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown",
                                                "Tab",       nullptr,      "Home",    "Enter"};
        const char* key = kKeys[static_cast<int>(ev->nav)];
        return key ? std::string("{\"key\": \"") + key + "\"}" : "null";
    }
    default: return "null";
    }
}

bool record(const Scenario& sc, const fs::path& dir, const std::string& localeDir) {
    fs::create_directories(dir);
    if (useLanguages({sc.language}, localeDir) != sc.language) return false;
    HeadlessScreen hs;
    hs.backend.recordPauses(false);
    std::string steps;
    int wait = 0;
    bool ok = true;
    hs.backend.setDriver([&](const Screen& s) -> std::optional<Event> {
        std::vector<std::uint32_t> rgb(kCanvasWidth * kCanvasHeight);
        compose(s.shown(), s.glyphs, rgb.data());
        char name[32];
        std::snprintf(name, sizeof name, "%04d.png", wait);
        ok = ok && writePng(s.shown(), s.glyphs, (dir / name).string());
        std::optional<Event> ev = sc.script(wait, s);
        steps += std::string(steps.empty() ? "" : ",\n") + "  {\"hash\": " + std::to_string(fnv1a(rgb)) +
                 ", \"input\": " + eventJson(ev) + "}";
        ++wait;
        return ev;
    });
    hs.run([&] { runShell(gameMenu(), 0, sc.seed); });
    std::ofstream out(dir / "steps.json");
    useLanguages({}, localeDir);
    out << "{\"seed\": " << sc.seed << ", \"query\": \"?lang=" << sc.language << "\", \"steps\": [\n" << steps << "\n]}\n";
    return ok && static_cast<bool>(out.flush());
}

}  // namespace
}  // namespace tessaro

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: web_reference LOCALEDIR OUTDIR [NAME]\n");
        return 2;
    }
    int failed = 0;
    for (const tessaro::Scenario& sc : tessaro::scenarios()) {
        if (argc == 4 && sc.name != argv[3]) continue;
        if (!tessaro::record(sc, std::filesystem::path(argv[2]) / sc.name, argv[1])) {
            std::fprintf(stderr, "web_reference: cannot write %s\n", sc.name.c_str());
            ++failed;
        }
    }
    return failed ? 1 : 0;
}
