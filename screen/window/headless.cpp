/*
 * Feeds waits and pauses from queued events, or from a replayed tape. Waits end in a close event
 * once input runs out; pauses advance a counter instead of sleeping and drain their own queue.
 * Recording puts both in one list, which keeps their interleaving.
 */
#include "screen/window/headless.h"

namespace tessaro {

namespace {
InputTape* tape = nullptr;
}

void useInputTape(InputTape* t) { tape = t; }

std::optional<Event> HeadlessBackend::waitEvent(int) {
    ++waits_;
    if (tape && tape->mode_ == InputTape::Mode::Replay) {
        // An entry taped by a pause is not consumed here: the wait reports a close and the
        // position stays.
        if (tape->next_ < tape->taken_.size() && !tape->taken_[tape->next_].byPause) return tape->taken_[tape->next_++].event;
        return Event::close();
    }
    const Event ev = nextEvent();
    if (tape) tape->taken_.push_back({ev, false});
    return ev;
}

Event HeadlessBackend::nextEvent() {
    if (inPause_ && !pauseEvents_.empty()) {
        const Event ev = pauseEvents_.front();
        pauseEvents_.pop_front();
        return ev;
    }
    if (!script_.empty()) {
        Event ev = script_.front();
        script_.pop_front();
        return ev;
    }
    if (driver_ && screen_)
        if (auto ev = driver_(*screen_)) return *ev;
    return Event::close();  // input ran out: as if the window closed
}

void HeadlessBackend::pause(int ms, const std::function<void(const Event&)>& onEvent) {
    // Virtual time: nothing is waited for and no scripted input is taken.
    if (recordPauses_) pauses_.push_back(ms / 10);
    clockMs_ += ms;
    inPause_ = true;
    // Clears the flag even when onEvent throws, so later waits skip events queued for a pause.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{inPause_};
    if (tape && tape->mode_ == InputTape::Mode::Replay) {
        while (tape->next_ < tape->taken_.size() && tape->taken_[tape->next_].byPause) onEvent(tape->taken_[tape->next_++].event);
        return;
    }
    while (!pauseEvents_.empty()) {
        // Popped and taped before the call, because onEvent may itself wait, taking and taping the
        // events after it.
        const Event ev = pauseEvents_.front();
        pauseEvents_.pop_front();
        if (tape) tape->taken_.push_back({ev, true});
        onEvent(ev);
    }
}

HeadlessScreen::HeadlessScreen()
    : screen_(std::make_unique<Screen>(backend, GlyphCache::shared())) {
    backend.attach(screen_.get());
    installScreen(screen_.get());
}

// The body runs before screen_ is destroyed, so no dangling screen stays installed.
HeadlessScreen::~HeadlessScreen() { installScreen(nullptr); }

bool HeadlessScreen::run(const std::function<void()>& body) {
    try {
        body();
        return false;
    } catch (const ProgramExit&) {
        return true;
    }
}

}  // namespace tessaro
