#pragma once
// The scripted part of a headless game session: clicks to make and checks of the screen
// to run in between, handed out one wait at a time.
#include <deque>
#include <functional>
#include <optional>
#include <utility>

#include "screen/backend.h"
#include "screen/canvas.h"

namespace tessaro::testing {

class ClickScript {
public:
    using Check = std::function<void(const Canvas&)>;

    void click(Point p) { steps_.push_back({p, {}}); }
    // A check of the screen at the wait after the clicks queued so far.
    void expect(Check check) { steps_.push_back({{}, std::move(check)}); }

    // At a wait: runs the checks queued before the next click, then hands out that
    // click; nullopt once the script is used up.
    std::optional<Event> next(const Canvas& cv) {
        while (!steps_.empty() && steps_.front().check) {
            Check check = std::move(steps_.front().check);
            steps_.pop_front();
            check(cv);
        }
        if (steps_.empty()) return std::nullopt;
        const Point p = steps_.front().click;
        steps_.pop_front();
        return Event::press(p.x, p.y);
    }

    std::size_t left() const { return steps_.size(); }

private:
    struct Step {
        Point click;
        Check check;
    };
    std::deque<Step> steps_;
};

}  // namespace tessaro::testing
