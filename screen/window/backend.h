#pragma once
// The platform behind the screen services: present the canvas, hand over window events,
// and let time pass. The SDL window and the headless test backend implement it.
#include <cstdint>
#include <functional>
#include <optional>

#include "screen/canvas/canvas.h"

namespace tessaro {

struct Event {
    // Help is F1; PageUp and PageDown turn the rules' pages and reach no game. Navigate is
    // a key that moves the keyboard's focus or presses what it is on; Motion, the mouse
    // moving.
    enum class Type { Press, Key, F10, Close, Expose, Help, PageUp, PageDown, Navigate, Motion };
    // The navigation keys: the arrows, Tab and Shift+Tab, Home, and Enter or space.
    enum class Nav : std::uint8_t { Left, Right, Up, Down, Next, Previous, First, Activate };
    Type type = Type::Close;
    int x = 0, y = 0;  // Press and Motion: canvas pixels (Motion clamped to the canvas)
    // Key: the character queued. Navigate: the character the key queues where keys are
    // read (Pentagon War's F10 screen), 0 for none: '\x1d' '\x1c' '\x1e' '\x1f' for the
    // arrows left, right, up and down, '\t' for Tab either way, '\r' or ' ' for Enter or
    // space, 0 for Home.
    char key = 0;
    Nav nav = Nav::Left;  // Navigate
    bool repeat = false;  // Navigate: the key's auto-repeat while held down
    static Event press(int x, int y) { return {Type::Press, x, y, 0}; }
    static Event keyPress(char k) { return {Type::Key, 0, 0, k}; }
    static Event f10() { return {Type::F10, 0, 0, 0}; }
    static Event close() { return {Type::Close, 0, 0, 0}; }
    static Event expose() { return {Type::Expose, 0, 0, 0}; }
    static Event help() { return {Type::Help, 0, 0, 0}; }
    static Event pageUp() { return {Type::PageUp, 0, 0, 0}; }
    static Event pageDown() { return {Type::PageDown, 0, 0, 0}; }
    static Event navigate(Nav n, bool held = false) { return {Type::Navigate, 0, 0, navKey(n), n, held}; }
    // Enter, or space (' '): both press.
    static Event activate(char k = '\r', bool held = false) { return {Type::Navigate, 0, 0, k, Nav::Activate, held}; }
    static Event motion(int x, int y) { return {Type::Motion, x, y, 0}; }
    // The character a navigation key queues on the F10 screen (Enter's; space is ' ').
    static constexpr char navKey(Nav n) {
        switch (n) {
        case Nav::Left: return '\x1d';
        case Nav::Right: return '\x1c';
        case Nav::Up: return '\x1e';
        case Nav::Down: return '\x1f';
        case Nav::Next:
        case Nav::Previous: return '\t';
        case Nav::First: return 0;
        case Nav::Activate: return '\r';
        }
        return 0;
    }
};

class Backend {
public:
    virtual ~Backend() = default;
    // Shows `canvas`. `damage` is what differs from the picture shown last, whichever
    // canvas that came from: a caller showing another canvas over this one (and this one
    // again after it), or one that does not know, passes Damage::everything(). Called only
    // when something changed, or on Expose.
    virtual void present(const Canvas& canvas, const Damage& damage) = 0;
    // The next window event; waits up to timeoutMs (-1: for ever). nullopt on timeout.
    virtual std::optional<Event> waitEvent(int timeoutMs) = 0;
    // Lets ms milliseconds pass without spinning, handing every event that arrives
    // meanwhile to onEvent. Time spent inside onEvent (the rules read over a pause) does
    // not count towards the ms.
    virtual void pause(int ms, const std::function<void(const Event&)>& onEvent) = 0;
    // The key queue is full: a warning beep.
    virtual void beep() {}
};

}  // namespace tessaro
