#pragma once
// Central Plain Hegemon played headless from the title screen. Each wait for a click runs
// the checks queued before the next click, then makes that click; when the queue is empty
// and 秦 is asked for an army, its lowest-numbered army is sent.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/title.h"
#include "games/hegemon/play.h"
#include "screen/headless.h"
#include "shell/shell.h"
#include "tests/support/click_script.h"
#include "tests/support/snapshot.h"

namespace tessaro::hegemon::testing {

// Where a person clicks.
constexpr Point kMenuHegemon{450, 300};
inline Point optionAt(int row) { return {320, 189 + 54 * (row - 1)}; }
inline Point armyAt(int k) { return {32 * k + 24, 412}; }
inline Point valueAt(int v) { return {203 + 70 * ((12 - v) % 6), 147 + 40 * ((12 - v) / 6)}; }
constexpr Point kReplayYes{400, 409}, kReplayNo{540, 409};

// The fraction that makes INT(RND * n) come out as r.
inline double drawOf(int r, int n) { return (r + 0.5) / n; }
inline double placeDraw(int s) { return drawOf(s - 1, 10); }

// Scripted draws for whole games (the seed takes over when they run out).
// The dispatch styles all 1, then the first four rounds: 秦 takes 趙 with army 1, loses at
// the court with army 2, ties out in 魏, and takes 韓 with army 5 and 魏 again with it.
inline std::vector<double> scriptedOpening() {
    const double style1 = drawOf(10, 20), target0 = drawOf(0, 3), court0 = drawOf(0, 4);
    return {style1,        style1,  style1,  placeDraw(1), target0, target0, target0,
            placeDraw(10), court0,  court0,  court0,       placeDraw(2), target0, target0,
            target0,       placeDraw(3), target0, target0, target0};
}
// Every power sends army t in round t (秦 sending its lowest): every dispute ties out.
inline std::vector<double> allTiedGame() {
    std::vector<double> fractions(3, drawOf(10, 20));
    for (int t = 1; t <= 9; ++t) {
        fractions.push_back(placeDraw(t));
        for (int p = 0; p < 3; ++p) fractions.push_back(drawOf(1, 3));  // c = t
    }
    fractions.push_back(placeDraw(10));
    for (int p = 0; p < 3; ++p) fractions.push_back(drawOf(3, 4));  // c = 4: upwards to 10
    return fractions;
}
// The court ties out in round 1 (秦 sending army 1); in round 2 秦 takes 韓 with army 3
// and the re-fought court costs 燕 100.
inline std::vector<double> courtTiesThenRefought() {
    const double style1 = drawOf(10, 20), court0 = drawOf(0, 4);
    return {style1, style1, style1, placeDraw(10), court0, court0, court0, placeDraw(3), drawOf(0, 3),
            drawOf(2, 3), drawOf(2, 3)};
}

// Every pause with the round it came in, and whether the round counter was showing.
class RecordingBackend : public HeadlessBackend {
public:
    struct Pause {
        int round, t;
        bool counterShown;
    };
    std::vector<Pause> pausesSeen;
    int round = 0;
    const Screen* screen = nullptr;
    void pause(int ms, const std::function<void(const Event&)>& onEvent) override {
        bool counter = false;
        for (int y = 9; y <= 29 && screen; ++y)
            for (int x = 570; x <= 639; ++x) counter = counter || screen->canvas.pixel(x, y) == kWhite;
        pausesSeen.push_back({round, ms / 10, counter});
        HeadlessBackend::pause(ms, onEvent);
    }
    // The pauses of round t.
    std::vector<int> pausesOf(int t) const {
        std::vector<int> out;
        for (const Pause& p : pausesSeen)
            if (p.round == t) out.push_back(p.t);
        return out;
    }
};

class Session;
inline Session* currentSession = nullptr;

class Session {
public:
    using Check = tessaro::testing::ClickScript::Check;
    using Continuation = std::function<void(Session&)>;

    Session() : screen_(backend, GlyphCache::shared()) {
        backend.attach(&screen_);
        backend.screen = &screen_;
        installScreen(&screen_);
        currentSession = this;
        backend.setDriver([this](const Screen& s) -> std::optional<Event> {
            for (;;) {
                if (auto ev = script_.next(s.canvas)) return ev;
                if (autoArmies && asking()) return pressAt(*lowestArmy());
                if (!then) return std::nullopt;
                // The next part of the script, queued when the game gets there.
                auto next = std::move(then);
                then = nullptr;
                next(*this);
            }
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
    Session& expect(Check check) {
        script_.expect(std::move(check));
        return *this;
    }

    bool asking() const { return !moments.empty() && moments.back() == Moment::AskingArmy; }
    // The lowest-numbered army 秦 may send, while it is being asked.
    std::optional<Point> lowestArmy() const {
        if (!asking()) return std::nullopt;
        const HegemonGame& g = seen.back();
        for (int k = 1; k <= kArmies; ++k)
            if (k <= g.powers[kPerson].topArmy && canSend(g, kPerson, k)) return armyAt(k);
        return std::nullopt;
    }
    static Event pressAt(Point p) { return Event::press(p.x, p.y); }

    // The title screen with the game in its slot, until the clicks run out.
    void run(std::uint64_t seed = 12345, std::vector<double> fractions = {}) {
        Menu menu{};
        menu[6].play = [] {
            playCentralPlainHegemon([](const HegemonGame& g, Moment m) { currentSession->observe(g, m); });
        };
        screen_.random.seed(seed);
        screen_.random.script(std::move(fractions));
        try {
            showTitleScreen(menu);
        } catch (const ProgramExit&) {
        }
        EXPECT_EQ(script_.left(), 0u) << "scripted steps were never reached";
    }

    void observe(const HegemonGame& g, Moment m) {
        seen.push_back(g);
        moments.push_back(m);
        if (onMoment) onMoment(m);
        if (m == Moment::ArmiesReady) backend.round = 1;
        if (m == Moment::RoundPlayed) backend.round = g.round + 1;
        if (m == Moment::RoundPlayed) {
            // Prestige is exactly what the decided places gave their deciders.
            std::array<int, kPowers + 1> expected{};
            int disputed = 0;
            for (int s = 1; s <= kPlaces; ++s) {
                disputed += g.places[s].status != kUndisputed;
                if (g.places[s].status == kDecided) expected[g.places[s].decider] += placeValue(s);
            }
            for (int p = 1; p <= kPowers; ++p) EXPECT_EQ(g.powers[p].prestige, expected[p]);
            EXPECT_EQ(disputed, g.round);
        }
    }

    // The last state the game reported at moment m.
    const HegemonGame& last(Moment m) const {
        for (std::size_t i = seen.size(); i-- > 0;)
            if (moments[i] == m) return seen[i];
        ADD_FAILURE() << "never observed";
        return seen.back();
    }
    // The place disputed in round t, from the states before and after it.
    int placeOf(int t) const {
        const HegemonGame* before = nullptr;
        for (std::size_t i = 0; i < seen.size(); ++i) {
            if (moments[i] == Moment::ArmiesReady) before = &seen[i];
            if (moments[i] != Moment::RoundPlayed) continue;
            if (seen[i].round == t && before)
                for (int s = 1; s <= kPlaces; ++s)
                    if (before->places[s].status == kUndisputed && seen[i].places[s].status != kUndisputed) return s;
            before = &seen[i];
        }
        return 0;
    }
    int count(Moment m) const {
        int n = 0;
        for (Moment x : moments) n += x == m;
        return n;
    }

    Canvas& canvas() { return screen_.canvas; }
    void snapshot(const std::string& name) { tessaro::testing::saveCanvas(screen_.canvas, "hegemon_" + name); }

    RecordingBackend backend;
    std::vector<HegemonGame> seen;
    std::vector<Moment> moments;
    // When the queue is empty: 秦 sends its lowest army whenever asked (if autoArmies),
    // otherwise `then` runs once to queue what follows; with neither the window closes.
    bool autoArmies = true;
    Continuation then;
    // Called at every moment, after it is recorded (the screen as the moment left it).
    std::function<void(Moment)> onMoment;

private:
    Screen screen_;
    tessaro::testing::ClickScript script_;
};

}  // namespace tessaro::hegemon::testing
