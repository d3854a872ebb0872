#pragma once
// The page: the canvas painted, by what changed, into an HTML canvas as large as the
// browser window in device pixels (placed and scaled as in a desktop window), and the
// page's pointer and key events handed over as the window's are. The script side is
// web/page.js; waits suspend the program (ASYNCIFY) on a promise that an event resolves.
#include <cstdint>
#include <vector>

#include "screen/window/backend.h"
#include "screen/picture/frame.h"
#include "screen/glyphs/glyphs.h"

namespace tessaro {

class WebBackend : public Backend {
public:
    explicit WebBackend(GlyphCache& glyphs);
    void present(const Canvas& canvas, const Damage& damage) override;
    std::optional<Event> waitEvent(int timeoutMs) override;
    void pause(int ms, const std::function<void(const Event&)>& onEvent) override;
    void beep() override;

private:
    // The next event the page queued, as the services see it; nullopt when none is queued
    // (events the program ignores are dropped on the way).
    std::optional<Event> take();
    GlyphCache& glyphs_;
    FramePainter painter_;
    std::vector<std::uint32_t> window_;  // the window's pixels, in RGBA order
    std::vector<int> rects_;             // those painted in the last frame, x, y, w, h each
    double timeScale_ = 1;               // pauses' length, 1 but in tests
};

}  // namespace tessaro
