#pragma once
// Square War played headless from the title screen. Each wait for a click runs the
// checks queued before the next click, then makes that click; a strategy may take over
// when the queue is empty. The game's observer keeps every state it reports.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/title.h"
#include "games/square/play.h"
#include "screen/headless.h"
#include "tests/support/click_script.h"
#include "tests/support/snapshot.h"

namespace tessaro::square::testing {

// Positions of the targets, as a person would click them.
inline Point squareAt(int row, int col) { return {64 * col + 2, 72 * row + 21}; }
inline Point digitAt(int i) { return {520 + 70 * (i / 5), 123 + 44 * (i % 5)}; }
constexpr Point kPlusTenAt{445, 175}, kBackAt{445, 270}, kTakeBackAt{516, 189};
constexpr Point kMenuSquareWar{190, 300};
inline Point setupAt(int setup) { return {320, 153 + 50 * (setup - 1)}; }
constexpr Point kHandicapYesAt{264, 216}, kHandicapNoAt{422, 216};
constexpr Point kReplayYesAt{486, 225}, kReplayNoAt{577, 225};

class Session;
inline Session* currentSession = nullptr;

// Counts the pauses the game asks for, and what the text layer showed at each.
class RecordingBackend : public HeadlessBackend {
public:
    std::vector<std::string> passLineAtPause;
    void pause(int ms, const std::function<void(const Event&)>& onEvent) override {
        if (screen) passLineAtPause.push_back(textAt(screen->canvas, 53, 7, 8));
        HeadlessBackend::pause(ms, onEvent);
    }
    const Screen* screen = nullptr;
};

class Session {
public:
    using Check = tessaro::testing::ClickScript::Check;
    using Strategy = std::function<std::optional<Point>(Session&)>;

    Session() : screen_(backend, GlyphCache::shared()) {
        backend.attach(&screen_);
        backend.screen = &screen_;
        installScreen(&screen_);
        currentSession = this;
        backend.setDriver([this](const Screen& s) -> std::optional<Event> {
            ++waits;
            if (auto ev = script_.next(s.canvas)) return ev;
            if (!strategy) return std::nullopt;
            const auto p = strategy(*this);
            if (!p) return std::nullopt;
            return Event::press(p->x, p->y);
        });
    }
    ~Session() {
        installScreen(nullptr);
        currentSession = nullptr;
    }

    Session& click(Point p) {
        script_.click(p);
        return *this;
    }
    Session& click(int x, int y) { return click(Point{x, y}); }
    // A check of the screen at the wait after the clicks queued so far.
    Session& expect(Check check) {
        script_.expect(std::move(check));
        return *this;
    }
    // Queues clicks for the next waits ahead of the strategy (used by strategies).
    void clickNext(Point p) { backend.click(p.x, p.y); }

    // The title screen with Square War in its slot, until the clicks run out.
    void run(std::uint64_t seed = 12345) {
        Menu menu{};
        menu[2].play = [] { playSquareWar([](const SquareGame& g) { currentSession->observe(g); }); };
        screen_.random.seed(seed);
        try {
            showTitleScreen(menu);
        } catch (const ProgramExit&) {
        }
        EXPECT_EQ(script_.left(), 0u) << "scripted steps were never reached";
    }

    void observe(const SquareGame& g) {
        seen.push_back(g);
        // The invariants every state must keep.
        SquareGame recount = g;
        countSquares(recount);
        EXPECT_EQ(recount.wonSquares, g.wonSquares);
        EXPECT_GE(g.pointsLeft[0], 0);
        EXPECT_GE(g.pointsLeft[1], 0);
    }

    Canvas& canvas() { return screen_.canvas; }
    void snapshot(const std::string& name) {
        tessaro::testing::saveCanvas(screen_.canvas, "square_" + name);
    }

    RecordingBackend backend;
    std::vector<SquareGame> seen;
    Strategy strategy;
    int waits = 0;

private:
    Screen screen_;
    tessaro::testing::ClickScript script_;
};

}  // namespace tessaro::square::testing
