#pragma once
// A backend with no window, for tests: scripted clicks, keys and F10, an optional driver
// that sees the screen at every wait and returns the next action, and a virtual clock
// that records every pause (unless told not to). When input runs out it behaves as a
// closed window.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "screen/window/backend.h"
#include "screen/services.h"

namespace tessaro {

// Tests: the input the headless backends hand over, recorded in one run and handed over
// again, in the same order, in a later one instead of the backends' own scripts and
// drivers, so that the second run plays exactly as the first whatever its screens show.
class InputTape {
public:
    void record() { mode_ = Mode::Record, taken_.clear(), next_ = 0; }
    void replay() { mode_ = Mode::Replay, next_ = 0; }
    std::size_t size() const { return taken_.size(); }

private:
    friend class HeadlessBackend;
    enum class Mode { Record, Replay };
    struct Taken {
        Event event;
        bool byPause;  // handed over by a pause rather than by a wait
    };
    Mode mode_ = Mode::Record;
    std::vector<Taken> taken_;
    std::size_t next_ = 0;
};
// The tape every headless backend uses from now on; nullptr, none.
void useInputTape(InputTape* tape);

class HeadlessBackend : public Backend {
public:
    using Driver = std::function<std::optional<Event>(const Screen&)>;

    void present(const Canvas& canvas, const Damage& damage) override {
        ++presents_;
        if (onPresent_) onPresent_(canvas, damage);
    }
    std::optional<Event> waitEvent(int timeoutMs) override;
    void pause(int ms, const std::function<void(const Event&)>& onEvent) override;
    void beep() override { ++beeps_; }

    void push(Event ev) { script_.push_back(ev); }
    void click(int x, int y) { push(Event::press(x, y)); }
    void key(char k) { push(Event::keyPress(k)); }
    void script(std::initializer_list<Event> evs) { script_.insert(script_.end(), evs); }
    // Events that arrive during the next pauses, in order: each pause hands them all over,
    // and a screen opened meanwhile (the rules on F1) takes its events from them first.
    void duringPause(std::initializer_list<Event> evs) { pauseEvents_.insert(pauseEvents_.end(), evs); }
    // Runs when the script is empty; returning nullopt closes the window.
    void setDriver(Driver d) { driver_ = std::move(d); }
    // Sees every frame presented, as a window would (see screen/picture/frame.h for painting it).
    void setOnPresent(std::function<void(const Canvas&, const Damage&)> f) { onPresent_ = std::move(f); }
    // Needed by the driver to see the screen; set by HeadlessScreen.
    void attach(const Screen* s) { screen_ = s; }

    // Every pause asked for, in 10 ms units, in order; while recordPauses(false), none.
    const std::vector<int>& pauses() const { return pauses_; }
    void clearPauses() { pauses_.clear(); }
    // A run that never reads pauses() (the fuzz driver's millions of steps) keeps no record
    // that grows with it; the clock still runs.
    void recordPauses(bool on) {
        recordPauses_ = on;
        if (!on) pauses_.clear();
    }
    long long clockMs() const { return clockMs_; }
    int waits() const { return waits_; }
    int presents() const { return presents_; }
    int beeps() const { return beeps_; }
    std::size_t scriptLeft() const { return script_.size(); }
    std::size_t pauseEventsLeft() const { return pauseEvents_.size(); }

private:
    Event nextEvent();
    std::deque<Event> script_;
    std::deque<Event> pauseEvents_;
    bool inPause_ = false;
    Driver driver_;
    std::function<void(const Canvas&, const Damage&)> onPresent_;
    const Screen* screen_ = nullptr;
    std::vector<int> pauses_;
    bool recordPauses_ = true;
    long long clockMs_ = 0;
    int waits_ = 0, presents_ = 0, beeps_ = 0;
};

// A headless backend and a screen on it, installed for its lifetime.
class HeadlessScreen {
public:
    HeadlessScreen();
    ~HeadlessScreen();
    HeadlessBackend backend;
    Screen& screen() { return *screen_; }
    Canvas& canvas() { return screen_->canvas; }

    // Runs `body` until it returns or ProgramExit ends it (the script ran out); true when
    // ProgramExit ended it.
    bool run(const std::function<void()>& body);

private:
    std::unique_ptr<Screen> screen_;
};

}  // namespace tessaro
