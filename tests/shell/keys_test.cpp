// The keyboard on a wait of its own, headless: what the keys do around the click, and the
// inputs that might trip them (held keys across a pause, Enter and a click at once, one
// target or none, a target the next screen has not, the F10 screen, the rules on F1).
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "screen/window/headless.h"
#include "shell/help.h"
#include "shell/shell.h"

namespace tessaro {
namespace {

using Nav = Event::Nav;
Event key(Nav n) { return Event::navigate(n); }

// Three boxes in a row, answering 1, 2 and 3; with `only`, the ones up to it.
std::optional<int> boxAt(Click c, int only = 3) {
    for (int i = 1; i <= only; ++i)
        if (c.x > 100 * i && c.x < 100 * i + 60 && c.y > 200 && c.y < 240) return i;
    return std::nullopt;
}
int waitForBox(int only = 3) {
    return *waitForHit([only](Click c) { return boxAt(c, only); });
}
constexpr Point kBoxMiddle[] = {{0, 0}, {130, 220}, {230, 220}, {330, 220}};

// The answers of the waits, one after another, until the input runs out.
struct Waits {
    HeadlessScreen hs;
    std::vector<int> answers;
    std::vector<int> only;  // each wait's boxes (3 when not given)
    std::function<void(int wait)> before;
    void run() {
        hs.run([this] {
            for (std::size_t i = 0;; ++i) {
                if (before) before(static_cast<int>(i));
                answers.push_back(waitForBox(i < only.size() ? only[i] : 3));
            }
        });
    }
};

TEST(Keys, ArrowsTabAndHomeMoveTheFrameAndEnterPressesWhereAClickWould) {
    struct Case {
        const char* what;
        std::vector<Event> keys;
        int answer;
    };
    const Case cases[] = {
        {"the first key shows the frame on the first box, Enter presses it", {key(Nav::Right), Event::activate()}, 1},
        {"right twice, then back left", {key(Nav::Down), key(Nav::Right), key(Nav::Right), key(Nav::Left), Event::activate()}, 2},
        {"right stops at the last", {key(Nav::First), key(Nav::Right), key(Nav::Right), key(Nav::Right), Event::activate()}, 3},
        {"Tab round the end to the first", {key(Nav::Next), key(Nav::Next), key(Nav::Next), key(Nav::Next), Event::activate()}, 1},
        {"Shift+Tab round the start to the last", {key(Nav::Next), key(Nav::Previous), Event::activate(' ')}, 3},
        {"Home from the last", {key(Nav::Next), key(Nav::Previous), key(Nav::First), Event::activate()}, 1},
        {"up and down have nowhere to go", {key(Nav::Next), key(Nav::Right), key(Nav::Up), key(Nav::Down), Event::activate()}, 2},
    };
    for (const Case& c : cases) {
        Waits w;
        for (const Event& ev : c.keys) w.hs.backend.push(ev);
        w.run();
        ASSERT_EQ(w.answers.size(), 1u) << c.what;
        EXPECT_EQ(w.answers[0], c.answer) << c.what;
        const Point p = kBoxMiddle[c.answer];
        EXPECT_TRUE((Point{w.hs.screen().lastPressX, w.hs.screen().lastPressY} == p)) << c.what << ": pressed at the box's middle";
        EXPECT_TRUE(w.hs.screen().keyQueue.empty()) << c.what << ": no key queued";
    }
}

TEST(Keys, TheFrameIsDrawnOverTheCanvasAndTheMouseTakesItAway) {
    Waits w;
    Screen& s = w.hs.screen();
    w.before = [](int) { drawClickBox(101, 201, 159, 239); };
    std::vector<std::string> seen;
    w.hs.backend.setDriver([&](const Screen&) -> std::optional<Event> {
        const bool framed = &s.shown() != &s.canvas;
        seen.push_back(framed ? "frame" : "none");
        switch (seen.size()) {
        case 1: return Event::motion(300, 210);  // nothing shown yet
        case 2: return key(Nav::Left);           // the frame on the box nearest the mouse
        case 3: return Event::motion(301, 210);  // gone again
        case 4: return Event::activate();         // the frame first, no press
        case 5: return Event::activate();
        default: return std::nullopt;
        }
    });
    w.run();
    EXPECT_EQ(seen, (std::vector<std::string>{"none", "none", "frame", "none", "frame", "frame"}));
    EXPECT_EQ(w.answers, std::vector<int>{3}) << "by the mouse: the third box";
    // The last screen frames the third box again, over the picture only.
    EXPECT_EQ(s.shown().pixel(330, 200), kWhite);
    EXPECT_EQ(s.canvas.pixel(330, 200), kBlack) << "the canvas has no frame";
}

TEST(Keys, EveryScreenAfterAKeyFramesTheTargetNearestTheLastAndAClickEndsThat) {
    Waits w;
    // The third box pressed; the next screen has only the first two; then a click.
    w.only = {3, 2, 3, 3};
    w.hs.backend.script({key(Nav::Next), key(Nav::Previous), Event::activate()});
    std::vector<int> framed;
    w.hs.backend.setDriver([&](const Screen& s) -> std::optional<Event> {
        framed.push_back(s.focusedTarget());
        if (framed.size() == 1) return Event::activate();            // the second box, nearest the third
        if (framed.size() == 2) return Event::press(130, 220);       // a click, and the keyboard rests
        return std::nullopt;
    });
    w.run();
    EXPECT_EQ(w.answers, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(framed, (std::vector<int>{1, 1, -1}));
}

TEST(Keys, HeldDownAcrossAPauseAndTogetherWithAClickNothingPressesTwice) {
    // Enter held: its repeats press nothing, on this screen or the next.
    {
        Waits w;
        w.hs.backend.script({key(Nav::First), Event::activate(), Event::activate('\r', true), Event::activate('\r', true)});
        w.run();
        EXPECT_EQ(w.answers, std::vector<int>{1});
    }
    // Keys during a pause are lost, as clicks are: the screen after it frames the box
    // nearest the last press, and presses nothing by itself.
    {
        Waits w;
        w.before = [](int i) {
            if (i == 1) pause(10);
        };
        w.hs.backend.script({key(Nav::First), Event::activate()});
        w.hs.backend.duringPause({key(Nav::Right), Event::activate(), key(Nav::Right), Event::activate()});
        int framed = -2;
        w.hs.backend.setDriver([&framed](const Screen& s) -> std::optional<Event> {
            framed = s.focusedTarget();
            return std::nullopt;
        });
        w.run();
        EXPECT_EQ(w.answers, std::vector<int>{1});
        EXPECT_EQ(w.hs.backend.pauseEventsLeft(), 0u);
        EXPECT_EQ(framed, 0);
    }
    // Enter and a click at once: the click answers the screen after, as a double click does.
    {
        Waits w;
        w.hs.backend.script({key(Nav::First), Event::activate(), Event::press(330, 220)});
        w.run();
        EXPECT_EQ(w.answers, (std::vector<int>{1, 3}));
    }
}

TEST(Keys, OneTargetOrNone) {
    HeadlessScreen hs;
    int answer = 0;
    hs.backend.script({key(Nav::Right), key(Nav::Left), key(Nav::Up), key(Nav::Down), key(Nav::Next), Event::activate()});
    hs.run([&] { answer = *waitForHit([](Click c) { return boxAt(c, 1); }); });
    EXPECT_EQ(answer, 1);
    // A wait nothing answers: the keys find nothing to frame, and nothing breaks.
    hs.backend.script({key(Nav::Right), key(Nav::Next), Event::activate(), Event::press(10, 10), key(Nav::First)});
    hs.backend.setDriver([](const Screen& s) -> std::optional<Event> {
        EXPECT_EQ(s.focusedTarget(), -1);
        EXPECT_EQ(&s.shown(), &s.canvas);
        return std::nullopt;
    });
    EXPECT_TRUE(hs.run([&] { waitForHit([](Click) { return false; }); }));
}

TEST(Keys, TheF10ScreenReadsEveryKeyAsBefore) {
    HeadlessScreen hs;
    std::string read;
    enableF10();
    // The frame is on before F10, and off over the F10 screen.
    bool framedThere = false;
    setF10Handler([&] {
        for (;;) {
            const std::string k = pollKey();
            framedThere = framedThere || &hs.screen().shown() != &hs.screen().canvas;
            if (k == "5") return;
            read += k;
        }
    });
    hs.backend.script({key(Nav::Next), Event::f10(), key(Nav::Right), key(Nav::Left), key(Nav::Up), key(Nav::Down),
                       key(Nav::Next), key(Nav::Previous), key(Nav::First), Event::activate(), Event::activate(' '),
                       Event::keyPress('5')});
    hs.backend.setDriver([&](const Screen& s) -> std::optional<Event> {
        EXPECT_NE(&s.shown(), &s.canvas) << "the frame is back after the F10 screen";
        return std::nullopt;
    });
    hs.run([] { waitForBox(); });
    EXPECT_EQ(read, "\x1c\x1d\x1e\x1f\t\t\r ");
    EXPECT_FALSE(framedThere);
    // Elsewhere no navigation key is queued, however many, and none beeps.
    for (int i = 0; i < 300; ++i) hs.backend.push(key(Nav::Right));
    hs.backend.push(Event::activate());
    int answer = 0;
    hs.run([&] { answer = waitForBox(); });
    EXPECT_EQ(answer, 3);
    EXPECT_TRUE(hs.screen().keyQueue.empty());
    EXPECT_EQ(hs.backend.beeps(), 0);
}

TEST(Keys, TheRulesKeepTheirPageKeysAndTheFrameComesBackAfterThem) {
    HeadlessScreen hs;
    std::array<HelpParagraph, 60> paragraphs{};
    paragraphs.fill("A line of the rules.");
    const HelpText help{"Rules", kRed, paragraphs};
    const RulesOnF1 rules(help);
    std::vector<std::string> shown;  // the page number, or whether the second box is framed
    hs.backend.setOnPresent([&](const Canvas& cv, const Damage&) {
        const std::string page = textAt(cv, kHelpFirstCol, 23, 8);
        shown.push_back(page != "        " ? page : cv.pixel(230, 200) == kWhite ? "frame" : "none");
    });
    hs.backend.script({key(Nav::Next), key(Nav::Right), Event::help(), key(Nav::Right), Event::activate(' '),
                       key(Nav::Left), Event::keyPress('\x1b'), Event::activate()});
    int answer = 0;
    hs.run([&] { answer = waitForBox(); });
    EXPECT_EQ(answer, 2) << "the keys on the rules did not move the frame";
    EXPECT_EQ(shown, (std::vector<std::string>{"none", "none", "frame", "1 / 4 ペ", "2 / 4 ペ", "3 / 4 ペ", "2 / 4 ペ",
                                                "frame"}));
}

}  // namespace
}  // namespace tessaro
