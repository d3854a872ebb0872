#pragma once
// The scripted part of a headless game session: clicks (and keys or F10) to make and
// checks of the screen to run in between, handed out one wait at a time.
#include <deque>
#include <functional>
#include <optional>
#include <utility>

#include "screen/window/backend.h"
#include "screen/canvas/canvas.h"

namespace tessaro::testing {

class ClickScript {
public:
    using Check = std::function<void(const Canvas&)>;

    void click(Point p) { event(Event::press(p.x, p.y)); }
    // Any other input (a key, F10) in its place among the clicks.
    void event(Event ev) { steps_.push_back({ev, {}}); }
    // A check of the screen at the wait after the clicks queued so far.
    void expect(Check check) { steps_.push_back({{}, std::move(check)}); }

    // At a wait: runs the checks queued before the next click, then hands out that
    // click (or key); nullopt once the script is used up.
    std::optional<Event> next(const Canvas& cv) {
        while (!steps_.empty() && steps_.front().check) {
            Check check = std::move(steps_.front().check);
            steps_.pop_front();
            check(cv);
        }
        if (steps_.empty()) return std::nullopt;
        const Event ev = steps_.front().event;
        steps_.pop_front();
        return ev;
    }

    std::size_t left() const { return steps_.size(); }

private:
    struct Step {
        Event event;
        Check check;
    };
    std::deque<Step> steps_;
};

}  // namespace tessaro::testing
