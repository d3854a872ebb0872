// Plays random games of every game, and of the whole program from its title screen, with
// fixed seeds and headless, in every language the build has, and prints one hash per game
// and language of what the screen held (graphics and text layer) at every wait for input
// and every pause, with each pause's length. Two builds that print the same figures showed
// the same screens in the same order: a check that a change of the code's shape changed
// nothing a player sees.
//
//   screen_hashes [--games N] [--seed S] [--steps W] [--lang CODE] [--only NAME]
//
// What a game keeps until the program ends carries on to the games after it in the same
// run, as it would for a player: compare figures printed by the same command line.
//
// Each of the N games of a kind starts from its first screen with seeds S, S + 1, ...; a
// game that goes on longer (its player keeps asking for more, or the computers play on) is
// ended after W steps, waits and pauses together. At a wait the player
// clicks a place that means something there, taken from a few random points of the wait's
// hit test (else from all its targets); in Pentagon War it now and then presses F10 and
// answers the change screen with keys.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/games.h"
#include "screen/window/headless.h"
#include "screen/language/language.h"
#include "shell/title.h"

namespace {

using namespace tessaro;

// 64-bit words mixed in: four lanes over the graphics layer, fast enough to take the whole
// canvas at every wait and pause; a layer the same as the last one taken is not read again.
class Hash {
public:
    void add(std::uint64_t v) { h_ = mix(h_, v); }
    void add(const Canvas& cv) {
        if (!havePixels_ || std::memcmp(lastPixels_.data(), cv.pixels.data(), cv.pixels.size()) != 0) {
            lastPixels_ = cv.pixels;
            havePixels_ = true;
            std::uint64_t lanes[4] = {1, 2, 3, 4};
            const std::uint8_t* p = cv.pixels.data();
            for (std::size_t i = 0; i + 32 <= cv.pixels.size(); i += 32)
                for (int k = 0; k < 4; ++k) {
                    std::uint64_t w;
                    std::memcpy(&w, p + i + 8 * k, 8);
                    lanes[k] = mix(lanes[k], w);
                }
            pixelsHash_ = 0;
            for (std::uint64_t l : lanes) pixelsHash_ = mix(pixelsHash_, l);
        }
        add(pixelsHash_);
        for (const TextCell& c : cv.text)
            add(static_cast<std::uint64_t>(c.ch) << 16 | static_cast<std::uint64_t>(c.colour) << 8 |
                static_cast<std::uint64_t>(c.part));
    }
    std::uint64_t value() const { return h_; }

private:
    static std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
        h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h *= 0xFF51AFD7ED558CCDull;
        return h ^ (h >> 32);
    }
    std::uint64_t h_ = 0x84222325CBF29CE4ull;
    std::array<std::uint8_t, kCanvasWidth * kCanvasHeight> lastPixels_{};
    bool havePixels_ = false;
    std::uint64_t pixelsHash_ = 0;
};

// What one kind of game (or the program) gave, in one language.
struct Tally {
    Hash hash;
    long waits = 0, pauses = 0, games = 0, cut = 0;
};

// A game that has gone on too long is ended as a closed window ends it.
struct Steps {
    long taken = 0, most = 0;
    bool cut = false;
    bool next() {
        cut = cut || ++taken > most;
        return !cut;
    }
};

// The headless backend, taking the screen into the hash before every pause.
class HashingBackend : public HeadlessBackend {
public:
    Tally* tally = nullptr;
    Steps* steps = nullptr;
    const Screen* watched = nullptr;
    void pause(int ms, const std::function<void(const Event&)>& onEvent) override {
        tally->hash.add(0x5041555345ull ^ static_cast<std::uint64_t>(ms));
        tally->hash.add(watched->canvas);
        ++tally->pauses;
        if (!steps->next()) throw ProgramExit{};
        HeadlessBackend::pause(ms, onEvent);
    }
};

constexpr int kSamples = 48;

// A place a click means something at, chosen among the answers a few random points give,
// each answer as likely as any other; all the targets when the points hit none.
std::optional<Point> placeToClick(Screen& s, Random& rng) {
    const Classifier* classify = s.waitClassifier();
    if (!classify) return std::nullopt;
    std::vector<int> answers;
    std::vector<Point> points;
    for (int i = 0; i < kSamples; ++i) {
        const Point p{static_cast<int>(rng.fraction() * kCanvasWidth), static_cast<int>(rng.fraction() * kCanvasHeight)};
        const int a = (*classify)(p);
        if (a < 0) continue;
        bool seen = false;
        for (int known : answers) seen = seen || known == a;
        if (seen) continue;
        answers.push_back(a);
        points.push_back(p);
    }
    if (!points.empty()) return points[static_cast<std::size_t>(rng.fraction() * static_cast<double>(points.size()))];
    const std::vector<FocusTarget> targets = findTargets(*classify);
    if (targets.empty()) return std::nullopt;
    return targets[static_cast<std::size_t>(rng.fraction() * static_cast<double>(targets.size()))].point;
}

// One game (or one run of the program) from its first screen, until it returns or has
// taken `maxSteps` steps.
void playOne(Tally& tally, std::uint64_t seed, long maxSteps, bool f10, const std::function<void()>& body) {
    HashingBackend backend;
    Screen screen(backend, GlyphCache::shared());
    backend.attach(&screen);
    backend.recordPauses(false);
    Steps steps{0, maxSteps};
    backend.tally = &tally;
    backend.steps = &steps;
    backend.watched = &screen;
    installScreen(&screen);
    screen.random.seed(seed);
    Random rng(seed ^ 0xC0FFEEull);
    backend.setDriver([&](const Screen&) -> std::optional<Event> {
        tally.hash.add(0x57414954ull);
        tally.hash.add(screen.canvas);
        ++tally.waits;
        if (!steps.next()) return std::nullopt;
        // The F10 screen reads keys: the player to switch, or 9 and a message time.
        if (f10 && rng.fraction() < 0.02) {
            const int k = static_cast<int>(rng.fraction() * 6);
            backend.push(Event::keyPress(k == 5 ? '9' : static_cast<char>('1' + k)));
            if (k == 5) backend.push(Event::keyPress(static_cast<char>('0' + static_cast<int>(rng.fraction() * 10))));
            return Event::f10();
        }
        if (const std::optional<Point> p = placeToClick(screen, rng)) return Event::press(p->x, p->y);
        return Event::keyPress(static_cast<char>('0' + static_cast<int>(rng.fraction() * 10)));
    });
    try {
        body();
    } catch (const ProgramExit&) {
    }
    installScreen(nullptr);
    ++tally.games;
    if (steps.cut) ++tally.cut;
}

std::vector<std::string> buildLanguages() {
    std::vector<std::string> codes;
    std::istringstream list(TESSARO_HASH_LANGUAGES);
    for (std::string code; list >> code;) codes.push_back(code);
    return codes;
}

}  // namespace

int main(int argc, char** argv) {
    long games = 200, maxSteps = 20000;
    std::uint64_t seed = 1;
    std::string onlyLanguage, only;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--games")) games = std::atol(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--seed")) seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--steps")) maxSteps = std::atol(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--lang")) onlyLanguage = argv[i + 1];
        else if (!std::strcmp(argv[i], "--only")) only = argv[i + 1];
        else {
            std::fprintf(stderr, "usage: screen_hashes [--games N] [--seed S] [--steps W] [--lang CODE] [--only NAME]\n");
            return 2;
        }
    }
    Hash all;
    for (const std::string& language : buildLanguages()) {
        if (!onlyLanguage.empty() && language != onlyLanguage) continue;
        if (useLanguages({language}, TESSARO_LOCALE_DIR) != language) {
            std::fprintf(stderr, "screen_hashes: no usable catalogue for \"%s\"\n", language.c_str());
            return 1;
        }
        std::vector<std::string> names;
        for (const GameInfo& g : allGames()) names.emplace_back(g.name);
        names.emplace_back("program");
        for (const std::string& name : names) {
            if (!only.empty() && name != only) continue;
            Tally tally;
            const Menu menu = gameMenu();
            const GameInfo* game = findGame(name);
            for (long n = 0; n < games; ++n) {
                const std::uint64_t s = seed + static_cast<std::uint64_t>(n);
                if (game) playOne(tally, s, maxSteps, game->name == "pentagon", [&] { playMenuChoice(menu, game->choice); });
                else playOne(tally, s, maxSteps, true, [&] { runShell(menu, 0, s); });
            }
            all.add(tally.hash.value());
            std::printf("%-3s %-9s %016llx  %ld games (%ld cut at %ld steps), %ld waits, %ld pauses\n", language.c_str(),
                        name.c_str(), static_cast<unsigned long long>(tally.hash.value()), tally.games, tally.cut,
                        maxSteps, tally.waits, tally.pauses);
            std::fflush(stdout);
        }
    }
    std::printf("all           %016llx\n", static_cast<unsigned long long>(all.value()));
    return 0;
}
