// The keyboard over every screen of the golden dumps' scenarios, with the program's own
// menu: every target the hit test gives is reachable by the arrows and by Tab from every
// other, Enter on it does what a click at its point does, and the screens are what they
// always were until a navigation key is pressed, and again once the mouse moves.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/games.h"
#include "games/hex/play.h"
#include "screen/window/headless.h"
#include "shell/title.h"
#include "tests/support/golden.h"
#include "tests/support/golden_scenarios.h"
#include "tests/support/keys.h"
#include "tests/support/layout.h"
#include "tests/support/snapshot.h"

namespace tessaro {
namespace {

using testing::GoldenScenario;

// The golden dumps' scenarios, and a few screens more that they do not pin: Hex War's
// grids of 55 and 101 values, Square War's handicap values, Exclusive Sales' strength,
// Central Plain Hegemon's strengths, and Pentagon War's message shown until a click.
const std::vector<GoldenScenario>& scenarios() {
    using E = Event;
    static const std::vector<GoldenScenario> all = [] {
        std::vector<GoldenScenario> v = testing::goldenScenarios();
        v.push_back({"hex_victory_and_frequency",
                     {E::press(190, 200), E::press(228, 109), E::press(264, 216), E::press(298, 225),
                      E::press(373, 220), E::press(298, 261), E::press(499, 250)},
                     1});
        v.push_back({"square_handicap", {E::press(190, 300), E::press(300, 250), E::press(264, 216)}, 1});
        v.push_back({"sales_strength", {E::press(450, 250), E::press(320, 185), E::press(220, 303)}, 1});
        v.push_back({"hegemon_strengths", {E::press(450, 300), E::press(320, 297)}, 1});
        v.push_back({"pentagon_message_until_click",
                     {E::press(200, 250), E::press(527, 109), E::press(224, 109), E::press(264, 225),
                      E::press(264, 261), E::press(48, 152)},
                     1});
        return v;
    }();
    return all;
}

// Plays `scenario` from the title screen with the program's menu. At every wait,
// `atWait(hs, n)` (n: the scenario's clicks made so far) gives the event to make, or
// nothing for the scenario's next click; past its last click the run ends.
using AtWait = std::function<std::optional<Event>(HeadlessScreen&, std::size_t)>;
void play(const GoldenScenario& scenario, const AtWait& atWait) {
    hex::runFrequencies() = {};  // as when the program starts: they last for a whole run
    HeadlessScreen hs;
    hs.screen().random.seed(scenario.seed);
    std::size_t made = 0;
    hs.backend.setDriver([&](const Screen&) -> std::optional<Event> {
        if (auto ev = atWait(hs, made)) return ev;
        if (made < scenario.clicks.size()) return scenario.clicks[made++];
        return std::nullopt;
    });
    hs.run([] { showTitleScreen(gameMenu()); });
}

// What a screen shows, and every pause made on the way to it; or the program's end.
struct Seen {
    std::vector<std::uint8_t> pixels;
    std::vector<TextCell> text;
    std::vector<int> pauses;
    bool ended = false;
    bool operator==(const Seen&) const = default;
};
Seen seenOf(HeadlessScreen& hs) {
    const Canvas& cv = hs.canvas();
    return {{cv.pixels.begin(), cv.pixels.end()}, {cv.text.begin(), cv.text.end()}, hs.backend.pauses()};
}

std::string where(const GoldenScenario& s, std::size_t wait) {
    return std::string(s.name) + ", the screen after " + std::to_string(wait) + " clicks";
}

// (And every answer the hit test gives somewhere is among the targets.)
TEST(Keyboard, EveryTargetIsReachedFromEveryOtherByTheArrowsAndByTab) {
    const Event::Nav tab[] = {Event::Nav::Next}, backTab[] = {Event::Nav::Previous};
    for (const GoldenScenario& scenario : scenarios()) {
        play(scenario, [&](HeadlessScreen& hs, std::size_t n) -> std::optional<Event> {
            Screen& screen = hs.screen();
            const std::vector<FocusTarget>& targets = screen.focusTargets();
            EXPECT_FALSE(targets.empty()) << where(scenario, n);
            // Every answer a click anywhere gives has a target, and each target's point gives it.
            std::set<int> answers, found;
            for (int y = 0; y < kCanvasHeight; ++y)
                for (int x = 0; x < kCanvasWidth; ++x) answers.insert(screen.answerAt({x, y}));
            answers.erase(-1);
            for (const FocusTarget& t : targets) {
                found.insert(t.answer);
                EXPECT_EQ(screen.answerAt(t.point), t.answer) << where(scenario, n);
            }
            EXPECT_EQ(found, answers) << where(scenario, n) << ": an answer without a target";
            const std::size_t all = targets.size();
            for (std::size_t i = 0; i < all; ++i) {
                const FocusPlace from = focusOn(targets, static_cast<int>(i));
                EXPECT_EQ(testing::reaches(targets, from, testing::kArrows).size(), all)
                    << where(scenario, n) << ": not every target by the arrows from target " << i;
                EXPECT_EQ(testing::reaches(targets, from, tab).size(), all) << where(scenario, n);
                EXPECT_EQ(testing::reaches(targets, from, backTab).size(), all) << where(scenario, n);
            }
            return std::nullopt;
        });
    }
}

// Every target of every screen, pressed by keys and clicked at its point: the next screen,
// and the pauses before it, are the same.
TEST(Keyboard, EnterOnATargetIsAClickAtItsPoint) {
    for (const GoldenScenario& scenario : scenarios()) {
        for (std::size_t stage = 0; stage <= scenario.clicks.size(); ++stage) {
            std::vector<FocusTarget> targets;
            play(scenario, [&](HeadlessScreen& hs, std::size_t n) -> std::optional<Event> {
                if (n < stage) return std::nullopt;
                targets = hs.screen().focusTargets();
                return Event::close();
            });
            for (std::size_t t = 0; t < targets.size(); ++t) {
                const Point p = targets[t].point;
                // What comes after: the screen at the next wait, or the end of the program.
                auto after = [&](std::function<std::optional<Event>(HeadlessScreen&)> press) {
                    std::optional<Seen> seen;
                    bool pressed = false;
                    play(scenario, [&](HeadlessScreen& hs, std::size_t n) -> std::optional<Event> {
                        if (n < stage) return std::nullopt;
                        if (pressed) {
                            seen = seenOf(hs);
                            return Event::close();
                        }
                        std::optional<Event> ev = press(hs);
                        pressed = !ev || (ev->type == Event::Type::Press || ev->nav == Event::Nav::Activate);
                        return ev;
                    });
                    if (seen) return *seen;
                    Seen end;
                    end.ended = true;
                    return end;
                };
                const Seen byClick = after([&](HeadlessScreen&) { return Event::press(p.x, p.y); });
                std::vector<Event> keys{Event::navigate(Event::Nav::First)};
                for (Event::Nav k : testing::keysTo(targets, focusOn(targets, 0), static_cast<int>(t), testing::kArrows))
                    keys.push_back(Event::navigate(k));
                keys.push_back(Event::activate());
                std::size_t next = 0;
                const Seen byKeys = after([&](HeadlessScreen& hs) {
                    if (keys[next].nav == Event::Nav::Activate) {
                        EXPECT_EQ(hs.screen().focusedTarget(), static_cast<int>(t)) << where(scenario, stage);
                    }
                    return std::optional(keys[next++]);
                });
                EXPECT_TRUE(byClick == byKeys) << where(scenario, stage) << ": Enter on target " << t << " at ("
                                               << p.x << "," << p.y << ") is not the click there";
            }
        }
    }
}

// Each scenario's last screen, in Japanese and in English: its golden dump where it has
// one; the frame that the first key brings changes nothing but the picture within the
// frame's area (the canvas not at all), and the mouse moving takes it away again.
TEST(Keyboard, ScreensAreTheSameUntilAKeyAndAgainOnceTheMouseMoves) {
    for (const bool english : {false, true}) {
        std::optional<testing::EnglishTexts> inEnglish;
        if (english) inEnglish.emplace();
        for (const GoldenScenario& scenario : scenarios()) {
            const std::string name = std::string(scenario.name) + (english ? "_en" : "");
            std::optional<Seen> before;
            int step = 0;
            play(scenario, [&](HeadlessScreen& hs, std::size_t n) -> std::optional<Event> {
                if (n < scenario.clicks.size()) return std::nullopt;
                Screen& screen = hs.screen();
                const Seen canvas = seenOf(hs);
                switch (step++) {
                case 0:
                    before = canvas;
                    EXPECT_EQ(&screen.shown(), &screen.canvas) << name;
                    if (std::filesystem::exists(std::string(TESSARO_SOURCE_DIR) + "/tests/golden/" + name + ".txt"))
                        testing::expectTextGolden(screen.canvas, name);
                    return Event::navigate(Event::Nav::Next);
                case 1: {
                    EXPECT_TRUE(canvas == *before) << name << ": a key changed the canvas";
                    EXPECT_GE(screen.focusedTarget(), 0) << name;
                    const Canvas& shown = screen.shown();
                    EXPECT_FALSE(shown.pixels == screen.canvas.pixels) << name << ": no frame";
                    EXPECT_TRUE(shown.text == screen.canvas.text) << name;
                    const PixelRect frame = focusFrameArea(focusShape(
                        screen.focusTargets()[static_cast<std::size_t>(screen.focusedTarget())],
                        [&screen](Point p) {
                            const int t = screen.targetAt(p);
                            return t < 0 ? -1 : screen.focusTargets()[static_cast<std::size_t>(t)].answer;
                        }));
                    int outside = 0;
                    for (int y = 0; y < kCanvasHeight; ++y)
                        for (int x = 0; x < kCanvasWidth; ++x)
                            if (shown.pixel(x, y) != screen.canvas.pixel(x, y) &&
                                (x < frame.x || x >= frame.right() || y < frame.y || y >= frame.bottom()))
                                ++outside;
                    EXPECT_EQ(outside, 0) << name << ": the frame reaches out of its area";
                    testing::saveCanvas(shown, "keys_" + name);
                    return Event::motion(5, 5);
                }
                default:
                    EXPECT_TRUE(canvas == *before) << name;
                    EXPECT_EQ(&screen.shown(), &screen.canvas) << name << ": the frame stayed";
                    EXPECT_EQ(screen.focusedTarget(), -1) << name;
                    return Event::close();
                }
            });
            EXPECT_EQ(step, 3) << name;
        }
    }
}

}  // namespace
}  // namespace tessaro
