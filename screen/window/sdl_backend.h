#pragma once
// The window: SDL2 presents the composed canvas and delivers the window's events.
#include <memory>
#include <stdexcept>
#include <string>

#include "screen/window/backend.h"
#include "screen/glyphs/glyphs.h"

namespace tessaro {

// No display could be opened; the message says what to check.
struct DisplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// How the window opens.
struct WindowOptions {
    int scale = 1;            // the inner area is scale times the canvas, as far as the screen holds
    bool fullscreen = false;  // desktop full screen from the start
    int width = 0, height = 0;  // an exact inner size instead of the scale (benchmarks)
    std::string title = {};     // the window's title; the program's name when empty
};

class SdlBackend : public Backend {
public:
    // `name`: the program's, for its messages (and the title unless the options give one).
    SdlBackend(const std::string& name, GlyphCache& glyphs, const WindowOptions& options = {});
    ~SdlBackend() override;
    void present(const Canvas& canvas, const Damage& damage) override;
    std::optional<Event> waitEvent(int timeoutMs) override;
    void pause(int ms, const std::function<void(const Event&)>& onEvent) override;
    void beep() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tessaro
