#pragma once
// A game played headless from the title screen, the same way for every game. Each wait for
// a click first runs the checks queued before the next click, then makes that click; when
// the script is used up, the strategy (if any) chooses the next click; when it has none
// either, `then` (if set) queues the next part of the script, and without it the window
// closes. The game's observer keeps every step it reports with the game as it stood, and
// `onStep` checks each one (a game's invariants).
//
// A game's tests keep only where its targets are and what its strategies do:
//   using Session = testing::GameSession<Step, HexGame>;
//   Session s(1, playHexWar);   // its menu choice and its entry with an observer
//   s.click(kMenuHexWar).click(...).expect([](const Canvas& cv) { ... });
//   s.run();
// Keys and F10 take their place among the clicks with `key` and `event`. While a
// ClicksByKeys lives, the same session is played by the keyboard alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "screen/window/headless.h"
#include "shell/shell.h"
#include "shell/title.h"
#include "tests/support/click_script.h"
#include "tests/support/keys.h"
#include "tests/support/snapshot.h"

namespace tessaro::testing {

// A headless backend that shows the screen to a hook at every pause.
class PauseHookBackend : public HeadlessBackend {
public:
    std::function<void(const Canvas&, int t)> onPause;  // t in 10 ms units
    void pause(int ms, const std::function<void(const Event&)>& onEvent) override {
        if (onPause && screen_) onPause(screen_->canvas, ms / 10);
        HeadlessBackend::pause(ms, onEvent);
    }
    void watch(const Screen* s) { screen_ = s; }

private:
    const Screen* screen_ = nullptr;
};

// While it lives, every session makes its clicks, scripted or chosen by its strategy, by
// keys: the fewest navigation keys that take the focus to the target the click would
// press, then Enter. A click on nothing is left out, as the game would ignore it.
class ClicksByKeys {
public:
    ClicksByKeys() { on() = true, presses() = 0; }
    ~ClicksByKeys() { on() = false; }
    ClicksByKeys(const ClicksByKeys&) = delete;
    ClicksByKeys& operator=(const ClicksByKeys&) = delete;
    static bool& on() {
        static bool value = false;
        return value;
    }
    // How many clicks were made by keys.
    static int& presses() {
        static int value = 0;
        return value;
    }
};

template <class Step, class Game>
class GameSession {
public:
    using Check = ClickScript::Check;
    // The next click when the script is used up, or nullopt to close the window.
    using Strategy = std::function<std::optional<Point>(GameSession&, const Canvas&)>;
    using Entry = void (*)(const GameObserver<Step, Game>&);
    struct Seen {
        Step step;
        Game game;
        bool operator==(const Seen&) const = default;
    };

    // `choice`: the game's box on the title menu (1-7); `entry`: the game with an observer.
    GameSession(int choice, Entry entry) : choice_(choice), entry_(entry), screen_(backend, GlyphCache::shared()) {
        backend.attach(&screen_);
        backend.watch(&screen_);
        installScreen(&screen_);
        backend.setDriver([this](const Screen& s) -> std::optional<Event> {
            if (!keys_.empty()) return driverKey();
            for (;;) {
                const std::optional<Event> ev = nextInput(s);
                if (!ev || !ClicksByKeys::on() || ev->type != Event::Type::Press) return ev;
                if (pressByKeys({ev->x, ev->y})) return driverKey();
                // A click on nothing is left out: the game would ignore it.
            }
        });
    }
    ~GameSession() { installScreen(nullptr); }
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    GameSession& click(Point p) {
        script_.click(p);
        return *this;
    }
    GameSession& click(int x, int y) { return click(Point{x, y}); }
    // A key, F10 or any other input, in its place among the clicks.
    GameSession& event(Event ev) {
        script_.event(ev);
        return *this;
    }
    GameSession& key(char k) { return event(Event::keyPress(k)); }
    // A check of the screen at the wait after the clicks queued so far.
    GameSession& expect(Check check) {
        script_.expect(std::move(check));
        return *this;
    }
    // A click ahead of the script, at the next wait (for strategies).
    void clickNext(Point p) { ahead_.push_back(Event::press(p.x, p.y)); }

    // The title screen with the game in its slot, until the input runs out; `fractions` come
    // before the seeded draws (a scripted path through the computer players, say). True when
    // the input ran out in the game, false when the game had returned to the title screen.
    bool run(std::uint64_t seed = 12345, std::vector<double> fractions = {}) {
        Menu menu{};
        menu[choice_ - 1].play = [this] {
            inGame_ = true;
            entry_([this](Step step, const Game& g) { observe(step, g); });
            inGame_ = false;
            ++returnedToTitle;
        };
        screen_.random.seed(seed);
        if (!fractions.empty()) screen_.random.script(std::move(fractions));
        try {
            showTitleScreen(menu);
        } catch (const ProgramExit&) {
        }
        EXPECT_EQ(script_.left(), 0u) << "scripted steps were never reached";
        return inGame_;
    }

    const Game& last() const { return seen.back().game; }
    Step lastStep() const { return seen.back().step; }
    // The game as it stood the last time `step` was reported, or nullptr.
    const Game* last(Step step) const {
        for (auto it = seen.rbegin(); it != seen.rend(); ++it)
            if (it->step == step) return &it->game;
        return nullptr;
    }
    std::vector<Step> steps() const {
        std::vector<Step> out;
        for (const Seen& s : seen) out.push_back(s.step);
        return out;
    }
    int count(Step step) const {
        return static_cast<int>(std::count_if(seen.begin(), seen.end(), [&](const Seen& s) { return s.step == step; }));
    }
    Canvas& canvas() { return screen_.canvas; }
    Screen& screen() { return screen_; }
    void snapshot(const std::string& name) { saveCanvas(screen_.canvas, name); }

    PauseHookBackend backend;
    std::vector<Seen> seen;
    std::function<void(Step, const Game&)> onStep;  // runs at every step, after it is kept
    Strategy strategy;
    // When the script and the strategy have nothing, runs once to queue what follows (it may
    // set `then` again); without it the window closes.
    std::function<void(GameSession&)> then;
    int waits = 0, strategyClicks = 0, maxStrategyClicks = 20000;
    // How often the game returned to the title screen (its replay declined); 0 while the
    // run ended in the game.
    int returnedToTitle = 0;

private:
    std::optional<Event> nextInput(const Screen& s) {
        ++waits;
        if (!ahead_.empty()) {
            const Event ev = ahead_.front();
            ahead_.pop_front();
            return ev;
        }
        for (;;) {
            if (auto ev = script_.next(s.canvas)) return ev;
            if (strategy && ++strategyClicks <= maxStrategyClicks)
                if (const auto p = strategy(*this, s.canvas)) return Event::press(p->x, p->y);
            if (!then) return std::nullopt;
            // The next part of the script, queued once the game has got this far.
            auto next = std::move(then);
            then = nullptr;
            next(*this);
        }
    }
    // Queues the keys that press what a click at p would, or nothing when it hits nothing.
    bool pressByKeys(Point p) {
        const int goal = screen_.targetAt(p);
        if (goal < 0) return false;
        const std::vector<FocusTarget>& targets = screen_.focusTargets();
        FocusPlace from = screen_.focusPlace();
        if (from.index < 0) {
            keys_.push_back(Event::navigate(Event::Nav::First));
            from = focusOn(targets, 0);
        }
        for (Event::Nav key : keysTo(targets, from, goal)) keys_.push_back(Event::navigate(key));
        keys_.push_back(Event::activate());
        ++ClicksByKeys::presses();
        return true;
    }
    Event driverKey() {
        const Event key = keys_.front();
        keys_.pop_front();
        return key;
    }

    void observe(Step step, const Game& g) {
        seen.push_back({step, g});
        if (onStep) onStep(step, g);
    }

    int choice_;
    Entry entry_;
    bool inGame_ = false;
    Screen screen_;
    ClickScript script_;
    std::deque<Event> ahead_;  // clicks a strategy made ahead
    std::deque<Event> keys_;   // the keys still to press for a click made by keys
};

// Runs `play` (a whole session, returning what it saw) once by clicks and once by keys,
// and returns both, by clicks first, with the number of presses made by keys.
template <class Play>
auto byClicksAndByKeys(Play play) {
    auto byClicks = play();
    const ClicksByKeys keys;
    auto byKeys = play();
    return std::tuple{std::move(byClicks), std::move(byKeys), ClicksByKeys::presses()};
}

}  // namespace tessaro::testing
