/*
 * Paints the composed canvas into a pixel buffer for the page and turns the page's queued events
 * into the program's own. Each frame asks the page for its window size, lets the painter update
 * the buffer, and hands over the rectangles painted. The painter's placement of the picture is
 * shared with event handling, which uses it to map pointer positions back to the canvas. Waiting
 * and pausing both drain the queue before they suspend, so an event already queued is handled
 * without a wait.
 */
#include "screen/window/web_backend.h"

#include <emscripten.h>

#include <algorithm>

namespace tessaro {

namespace {

// The page's side (web/page.js keeps the queue, the canvas and the wait).
// clang-format off
EM_JS(int, pageTakeEvent, (int* out), {
    return Module.tessaroPage.takeEvent(out >> 2);
});
EM_ASYNC_JS(void, pageWait, (int timeoutMs), {
    await Module.tessaroPage.wait(timeoutMs);
});
// `out` arrives as a byte address, while HEAP32 is indexed in 4-byte integers, hence the shift by
// 2.
EM_JS(void, pageWindowSize, (int* out), {
    const size = Module.tessaroPage.windowSize();
    HEAP32[out >> 2] = size[0];
    HEAP32[(out >> 2) + 1] = size[1];
});
// `pixels` goes over as a byte address but `rects` as a HEAP32 index; `count` is in rectangles, so
// 12 integers make 3.
EM_JS(void, pagePaint, (const std::uint32_t* pixels, int width, int height, const int* rects, int count,
                        int px, int py, int pw, int ph, double started), {
    Module.tessaroPage.paint(pixels, width, height, rects >> 2, count, [px, py, pw, ph], started);
});
// Tests run the program's pauses faster (0: at once) with window.tessaroTest.timeScale.
EM_JS(double, pageTimeScale, (), {
    const hooks = typeof window.tessaroTest === "object" && window.tessaroTest;
    return hooks && typeof hooks.timeScale === "number" && hooks.timeScale >= 0 ? hooks.timeScale : 1;
});
EM_JS(void, pageBeep, (), {
    Module.tessaroPage.beep();
});
// clang-format on

// The codes web/page.js queues events with.
enum PageEvent { kPress = 0, kKey, kF10, kClose, kExpose, kHelp, kPageUp, kPageDown, kNavigate, kMotion };

}  // namespace

WebBackend::WebBackend(GlyphCache& glyphs)
    : glyphs_(glyphs), painter_({.order = PixelOrder::Rgba, .onlyWhatDiffers = true}), timeScale_(pageTimeScale()) {}

void WebBackend::present(const Canvas& canvas, const Damage& damage) {
    const double started = emscripten_get_now();
    int size[2] = {0, 0};
    pageWindowSize(size);
    const int w = std::max(size[0], 0), h = std::max(size[1], 0);
    const std::size_t n = static_cast<std::size_t>(w) * h;
    if (window_.size() != n) window_.assign(n, 0);
    // The window's pixels are in the order the page's canvas takes them: the page puts the
    // rectangles painted straight from them.
    rects_.clear();
    for (const PixelRect& r : painter_.paint(canvas, damage, glyphs_, {window_.data(), w, h, w}))
        rects_.insert(rects_.end(), {r.x, r.y, r.w, r.h});
    const PixelRect& picture = painter_.placement().picture;
    pagePaint(window_.data(), w, h, rects_.data(), static_cast<int>(rects_.size() / 4), picture.x, picture.y, picture.w,
              picture.h, started);
}

// Loops past events that yield nothing, so nullopt means the queue is empty, not that one event
// was ignored.
std::optional<Event> WebBackend::take() {
    int e[4] = {0, 0, 0, 0};
    while (pageTakeEvent(e)) {
        switch (e[0]) {
        case kPress:
            if (const std::optional<Point> at = painter_.placement().toCanvas(e[1], e[2]))
                return Event::press(at->x, at->y);
            break;
        case kKey: return Event::keyPress(static_cast<char>(e[3]));
        case kF10: return Event::f10();
        case kClose: return Event::close();
        case kExpose:
            painter_.reset();
            return Event::expose();
        case kHelp: return Event::help();
        case kPageUp: return Event::pageUp();
        case kPageDown: return Event::pageDown();
        case kNavigate: {
            // The key, in Event::Nav's order; whether it is held down; what it queues.
            if (e[1] < 0 || e[1] > static_cast<int>(Event::Nav::Activate)) break;
            // The cast is valid only after the range check above; a value added to Nav after
            // Activate would be dropped until that bound moves.
            const auto nav = static_cast<Event::Nav>(e[1]);
            if (nav == Event::Nav::Activate) return Event::activate(e[3] == ' ' ? ' ' : '\r', e[2] != 0);
            return Event::navigate(nav, e[2] != 0);
        }
        case kMotion: {
            const Placement& place = painter_.placement();
            const PixelRect& pic = place.picture;
            // std::clamp needs its low bound no greater than its high one, which an empty picture
            // would break.
            if (pic.empty()) break;
            // Over the black around the picture: the canvas's nearest edge.
            if (const std::optional<Point> at = place.toCanvas(std::clamp(e[1], pic.x, pic.right() - 1),
                                                               std::clamp(e[2], pic.y, pic.bottom() - 1)))
                return Event::motion(at->x, at->y);
            break;
        }
        default: break;
        }
    }
    return std::nullopt;
}

std::optional<Event> WebBackend::waitEvent(int timeoutMs) {
    const double deadline = emscripten_get_now() + std::max(timeoutMs, 0);
    for (;;) {
        // The queue is tried before the deadline, so a timeout of 0 still polls once.
        if (std::optional<Event> ev = take()) return ev;
        if (timeoutMs < 0) {
            pageWait(-1);
            continue;
        }
        const double left = deadline - emscripten_get_now();
        if (left <= 0) return std::nullopt;
        // Rounds a fraction up: 0.4 ms left waits 1 ms, where truncating to 0 would spin until the
        // deadline.
        pageWait(static_cast<int>(left + 0.999));
    }
}

void WebBackend::pause(int ms, const std::function<void(const Event&)>& onEvent) {
    // With a scale of 0.25, 400 ms become 100; at 0 the loop does not run and events stay queued.
    double deadline = emscripten_get_now() + ms * timeScale_;
    for (double now = emscripten_get_now(); now < deadline; now = emscripten_get_now()) {
        if (std::optional<Event> ev = take()) {
            // The game stands still while the rules are read over a pause.
            onEvent(*ev);
            // Gives back the time the callback took: with the deadline at 1000, an event taken at
            // 400 and handled until 900 moves it to 1500, leaving the same 600 ms.
            deadline += emscripten_get_now() - now;
            continue;
        }
        pageWait(static_cast<int>(deadline - now + 0.999));
    }
}

void WebBackend::beep() { pageBeep(); }

}  // namespace tessaro
