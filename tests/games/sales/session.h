#pragma once
// Exclusive Sales played headless from the title screen. Each wait for a click first runs
// the checks queued before the next click, then makes that click. The observer keeps every
// step the game reports, and may look at the screen as it stands at that step.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/title.h"
#include "games/sales/play.h"
#include "screen/headless.h"
#include "shell/shell.h"
#include "tests/support/click_script.h"
#include "tests/support/snapshot.h"

namespace tessaro::sales::testing {

constexpr Point stateAt(int x, int y) { return {64 * x + 40, 72 * y + 36}; }
constexpr Point kMenuSales{450, 250};
constexpr Point kGameStart{320, 185}, kRules{320, 285};
inline Point setupAt(int setup) { return {220, 153 + 50 * (setup - 1)}; }
inline Point strengthAt(int level) { return {500, 63 + 36 * (10 - level)}; }
inline Point roundsAt(int rounds) { return {227, 63 + 36 * ((rounds - 1) / 4)}; }
constexpr Point kPowerYes{450, 175}, kPowerNo{450, 255};
constexpr Point kReplayYes{520, 296}, kReplayNo{520, 356};

struct Seen {
    Step step;
    SalesGame game;
};

class Session {
public:
    using Check = tessaro::testing::ClickScript::Check;

    Session() : screen_(backend, GlyphCache::shared()) {
        backend.attach(&screen_);
        installScreen(&screen_);
        backend.setDriver([this](const Screen& s) -> std::optional<Event> {
            ++waits;
            return script_.next(s.canvas);
        });
    }
    ~Session() { installScreen(nullptr); }

    Session& click(Point p) {
        script_.click(p);
        return *this;
    }
    Session& click(int x, int y) { return click(Point{x, y}); }
    Session& expect(Check check) {
        script_.expect(std::move(check));
        return *this;
    }
    // From the menu to the board: setup, the strengths of the computers, rounds, powers.
    Session& start(int setup, std::vector<int> levels, int rounds, bool powers) {
        click(kMenuSales).click(kGameStart);
        return options(setup, levels, rounds, powers);
    }
    Session& options(int setup, std::vector<int> levels, int rounds, bool powers) {
        click(setupAt(setup));
        for (int level : levels) click(strengthAt(level));
        return click(roundsAt(rounds)).click(powers ? kPowerYes : kPowerNo);
    }

    // The title screen with Exclusive Sales in its slot, until the clicks run out.
    void run(std::uint64_t seed = 12345) {
        Menu menu{};
        menu[5].play = [] { playExclusiveSales([](Step step, const SalesGame& g) { current->observe(step, g); }); };
        current = this;
        screen_.random.seed(seed);
        try {
            showTitleScreen(menu);
        } catch (const ProgramExit&) {
        }
        current = nullptr;
        EXPECT_EQ(script_.left(), 0u) << "scripted steps were never reached";
    }

    void observe(Step step, const SalesGame& g) {
        seen.push_back({step, g});
        if (onStep) onStep(step, g);
    }
    std::vector<Seen> moves() const {
        std::vector<Seen> out;
        for (const Seen& s : seen)
            if (s.step == Step::Move) out.push_back(s);
        return out;
    }

    // A person's turns, each clicking a fixed list of states: the first legal one is
    // played, the clicks on closed states are ignored.
    Session& tryStates(int turns) {
        static constexpr Point kTries[] = {stateAt(2, 2), stateAt(3, 3), stateAt(2, 3), stateAt(3, 2), stateAt(1, 1),
                                           stateAt(4, 4), stateAt(1, 4), stateAt(4, 1), stateAt(0, 0)};
        for (int turn = 0; turn < turns; ++turn)
            for (const Point p : kTries) click(p);
        return *this;
    }

    Canvas& canvas() { return screen_.canvas; }
    void snapshot(const std::string& name) { tessaro::testing::saveCanvas(screen_.canvas, "sales_" + name); }

    HeadlessBackend backend;
    std::vector<Seen> seen;
    std::function<void(Step, const SalesGame&)> onStep;
    int waits = 0;

private:
    static inline Session* current = nullptr;
    Screen screen_;
    tessaro::testing::ClickScript script_;
};

}  // namespace tessaro::sales::testing
