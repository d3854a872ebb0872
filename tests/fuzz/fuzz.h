#pragma once
// The fuzz driver feeds random clicks, keys and F10 presses to every registered game under
// the sanitizers. A game registers a target that plays it (over and over: a game that
// returns to the menu is simply started again) and reports broken invariants.
#include <functional>
#include <string>
#include <vector>

#include "screen/canvas/canvas.h"

namespace tessaro::fuzz {

struct Context {
    // A broken invariant: the driver prints it and fails.
    std::function<void(const std::string&)> fail;
    void check(bool ok, const std::string& what) const { if (!ok) fail(what); }
    // Optional: clicks that move the game on from where it stands (a legal cell, say).
    // Half of the driver's clicks are taken from these when there are any, so that games
    // are played through and not only poked at.
    std::function<std::vector<Point>()> suggestClicks;
};

struct Target {
    std::string name;
    // Plays the game from its first screen; returns when the player declines a replay.
    std::function<void(Context&)> play;
};

bool registerTarget(Target target);

}  // namespace tessaro::fuzz

#define TESSARO_FUZZ_TARGET(id, name, playFn) \
    static const bool tessaroFuzzTarget_##id = ::tessaro::fuzz::registerTarget({name, playFn})
