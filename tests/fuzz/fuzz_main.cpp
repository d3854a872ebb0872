// Random clicks, keys (the keyboard's focus too) and F10 presses into every registered
// game, and into the title screen and its menu, in every language the build has, under
// AddressSanitizer and UndefinedBehaviorSanitizer; F1 shows each screen's own rules. Fails
// on a crash, a broken invariant, or a hang: a game that stops asking for input for too
// long. With --frames, every frame is also painted by what changed into windows at 1x and
// 2x, and as the page paints it at 1x, and must show what a whole recompose shows.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/games.h"
#include "screen/window/headless.h"
#include "screen/language/language.h"
#include "shell/help.h"
#include "shell/title.h"
#include "tests/fuzz/fuzz.h"
#include "tests/support/frame_check.h"

// The project's one suppressions file, also when the driver is run by hand; LSAN_OPTIONS
// still has the last word.
extern "C" const char* __lsan_default_options() { return TESSARO_LSAN_OPTIONS; }

namespace tessaro::fuzz {

namespace {
std::vector<Target>& targets() {
    static std::vector<Target> all;
    return all;
}
}  // namespace

bool registerTarget(Target target) {
    targets().push_back(std::move(target));
    return true;
}

}  // namespace tessaro::fuzz

namespace {

using namespace tessaro;

// The languages the build has, by code: Japanese, the original, and one for each catalogue
// (the build's list, see CMakeLists.txt).
std::vector<std::string> buildLanguages() {
    std::vector<std::string> codes;
    std::istringstream list(TESSARO_FUZZ_LANGUAGES);
    for (std::string code; list >> code;) codes.push_back(code);
    return codes;
}

// Shows the texts in the language of `code` from now on; false when its catalogue is not
// usable. The one place that knows how a code becomes a language.
bool speak(const std::string& code) { return useLanguages({code}, TESSARO_LOCALE_DIR) == code; }

// Set once the driver has no more input to give: the exit box's ProgramExit is played
// through, this one is not.
bool inputEnded = false;

// A game on the title's menu that waits for one click and returns: the title screen
// and its menu are fuzzed here, with each game's rules on F1 while it is "played", and
// the games themselves under their own targets.
void oneClickGame() { waitForAnyClick(); }

// The title screen as the program shows it, its menu and their rules; the exit box
// starts it again.
void playTitle(fuzz::Context&) {
    Menu menu{};
    for (const GameInfo& g : allGames()) menu[g.choice - 1] = {oneClickGame, g.help};
    for (;;) {
        try {
            showTitleScreen(menu);
        } catch (const ProgramExit&) {
            if (inputEnded) throw;
        }
    }
}

// The keyboard's focus: the arrows, Tab either way, Home, Enter or space (now and then
// held down), and the mouse moving, which takes the frame away.
Event navigationEvent(Random& rng) {
    using Nav = Event::Nav;
    static constexpr Nav kMoves[] = {Nav::Left, Nav::Right, Nav::Up, Nav::Down, Nav::Next, Nav::Previous, Nav::First};
    const double k = rng.fraction();
    const bool held = rng.fraction() < 0.2;
    if (k < 0.1)
        return Event::motion(static_cast<int>(rng.fraction() * kCanvasWidth), static_cast<int>(rng.fraction() * kCanvasHeight));
    if (k < 0.4) return Event::activate(rng.fraction() < 0.5 ? '\r' : ' ', held);
    return Event::navigate(kMoves[static_cast<int>(rng.fraction() * std::size(kMoves))], held);
}

// Mostly clicks anywhere on the canvas, some on the right-hand panels where the games keep
// their boxes, a few keys, F10 presses, F1 with the keys that turn the rules' pages, and
// the keyboard's focus.
Event randomEvent(Random& rng) {
    static constexpr char kRulesKeys[] = {'\x1b', '\x1c', '\x1d', ' '};
    const double kind = rng.fraction();
    if (kind < 0.04) return Event::keyPress(static_cast<char>('0' + static_cast<int>(rng.fraction() * 10)));
    if (kind < 0.05) return Event::keyPress('\r');
    if (kind < 0.06) return Event::f10();
    if (kind < 0.065) return Event::help();
    if (kind < 0.07) return rng.fraction() < 0.5 ? Event::pageDown() : Event::pageUp();
    if (kind < 0.075) return Event::keyPress(kRulesKeys[static_cast<int>(rng.fraction() * 4)]);
    if (kind < 0.16) return navigationEvent(rng);
    if (kind < 0.40) {
        return Event::press(400 + static_cast<int>(rng.fraction() * 240),
                            40 + static_cast<int>(rng.fraction() * 320));
    }
    return Event::press(static_cast<int>(rng.fraction() * kCanvasWidth),
                        static_cast<int>(rng.fraction() * kCanvasHeight));
}

}  // namespace

int main(int argc, char** argv) {
    long steps = 20000;
    unsigned long long seed = 1;
    std::string only, onlyLanguage;
    bool frames = false;
    for (int i = 1; i < argc; ++i) {
        const bool value = i + 1 < argc;
        if (!std::strcmp(argv[i], "--frames")) frames = true;
        else if (value && !std::strcmp(argv[i], "--steps")) steps = std::atol(argv[++i]);
        else if (value && !std::strcmp(argv[i], "--seed")) seed = std::strtoull(argv[++i], nullptr, 10);
        else if (value && !std::strcmp(argv[i], "--only")) only = argv[++i];
        else if (value && !std::strcmp(argv[i], "--lang")) onlyLanguage = argv[++i];
    }
    std::vector<tessaro::fuzz::Target> all = tessaro::fuzz::targets();
    all.insert(all.begin(), {"title", playTitle});

    // Every target in every language, each language's targets together.
    struct Run {
        std::string language;
        const tessaro::fuzz::Target* target;
    };
    std::vector<Run> runs;
    for (const std::string& language : buildLanguages())
        for (const auto& target : all)
            if ((onlyLanguage.empty() || language == onlyLanguage) && (only.empty() || target.name == only))
                runs.push_back({language, &target});
    if (runs.empty()) {
        std::fprintf(stderr, "fuzz: no game \"%s\" in language \"%s\"\n", only.c_str(), onlyLanguage.c_str());
        return 2;
    }

    // A watchdog: the game must come back for input within this long (wall time).
    std::atomic<long> progress{0};
    std::atomic<bool> done{false};
    std::thread watchdog([&] {
        long last = -1;
        auto since = std::chrono::steady_clock::now();
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const long now = progress.load();
            if (now != last) {
                last = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(60)) {
                std::fprintf(stderr, "fuzz: hang: no wait for input for 60 s after step %ld\n", now);
                std::_Exit(3);
            }
        }
    });

    int failures = 0;
    std::string speaking;
    for (const Run& run : runs) {
        const tessaro::fuzz::Target& target = *run.target;
        if (run.language != speaking && !speak(run.language)) {
            std::fprintf(stderr, "fuzz: no usable catalogue for \"%s\" under %s\n", run.language.c_str(),
                         TESSARO_LOCALE_DIR);
            ++failures;
            break;
        }
        speaking = run.language;
        HeadlessScreen hs;
        hs.backend.recordPauses(false);  // no check reads them, and they would pile up for ever
        Random inputs(seed);
        long step = 0;
        std::string broken;
        tessaro::fuzz::Context ctx;
        inputEnded = false;
        hs.backend.setDriver([&](const Screen&) -> std::optional<Event> {
            progress.fetch_add(1);
            if (++step > steps || !broken.empty()) {
                inputEnded = true;
                return std::nullopt;
            }
            if (ctx.suggestClicks && inputs.fraction() < 0.5) {
                const std::vector<Point> clicks = ctx.suggestClicks();
                if (!clicks.empty()) {
                    const Point p = clicks[static_cast<std::size_t>(inputs.fraction() * clicks.size())];
                    return Event::press(p.x, p.y);
                }
            }
            return randomEvent(inputs);
        });
        hs.screen().random.seed(seed);
        ctx.fail = [&](const std::string& what) {
            if (broken.empty()) broken = what + " (step " + std::to_string(step) + ")";
        };
        tessaro::testing::FrameCheck frameCheck({{640, 432}, {1280, 864}}, hs.screen().glyphs);
        // And as the page paints them: in its canvas's order, redoing only what differs.
        tessaro::testing::FrameCheck pageCheck({{640, 432}}, hs.screen().glyphs,
                                               {.order = PixelOrder::Rgba, .onlyWhatDiffers = true});
        if (frames)
            hs.backend.setOnPresent([&](const Canvas& canvas, const Damage& damage) {
                if (const std::string wrong = frameCheck.present(canvas, damage); !wrong.empty()) ctx.fail(wrong);
                if (const std::string wrong = pageCheck.present(canvas, damage); !wrong.empty())
                    ctx.fail("as the page paints: " + wrong);
            });
        int games = 0;
        hs.run([&] {
            // A game's own rules on F1, as the menu gives them (the title brings its own).
            const GameInfo* game = findGame(target.name);
            std::optional<RulesOnF1> rules;
            if (game && game->help) rules.emplace(game->help());
            for (;;) {
                target.play(ctx);
                ++games;
            }
        });
        if (!broken.empty()) {
            std::fprintf(stderr, "fuzz %s [%s]: invariant broken: %s\n", target.name.c_str(), run.language.c_str(),
                         broken.c_str());
            ++failures;
        } else {
            std::printf("fuzz %s [%s]: %ld steps, %d games finished, %ld frames checked, no fault\n",
                        target.name.c_str(), run.language.c_str(), std::min(step, steps), games, frameCheck.frames());
        }
    }
    done = true;
    watchdog.join();
    return failures == 0 ? 0 : 1;
}
