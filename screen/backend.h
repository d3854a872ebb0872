#pragma once
// The platform behind the screen services: present the canvas, hand over window events,
// and let time pass. The SDL window and the headless test backend implement it.
#include <functional>
#include <optional>

#include "screen/canvas.h"

namespace tessaro {

struct Event {
    // Help is F1; PageUp and PageDown turn the rules' pages and reach no game.
    enum class Type { Press, Key, F10, Close, Expose, Help, PageUp, PageDown };
    Type type = Type::Close;
    int x = 0, y = 0;  // Press: canvas pixels
    char key = 0;      // Key: the character queued
    static Event press(int x, int y) { return {Type::Press, x, y, 0}; }
    static Event keyPress(char k) { return {Type::Key, 0, 0, k}; }
    static Event f10() { return {Type::F10, 0, 0, 0}; }
    static Event close() { return {Type::Close, 0, 0, 0}; }
    static Event expose() { return {Type::Expose, 0, 0, 0}; }
    static Event help() { return {Type::Help, 0, 0, 0}; }
    static Event pageUp() { return {Type::PageUp, 0, 0, 0}; }
    static Event pageDown() { return {Type::PageDown, 0, 0, 0}; }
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
