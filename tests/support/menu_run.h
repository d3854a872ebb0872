#pragma once
// Runs the title screen headless with a menu, scripted clicks and a seed, and returns the
// screen as it stood at the first wait after the clicks ran out.
#include <memory>

#include "app/title.h"
#include "screen/headless.h"
#include "shell/shell.h"

namespace tessaro::testing {

inline std::unique_ptr<Canvas> screenAfterClicks(const Menu& menu, std::initializer_list<Event> clicks,
                                                 std::uint64_t seed) {
    HeadlessScreen hs;
    hs.screen().random.seed(seed);
    hs.backend.script(clicks);
    auto seen = std::make_unique<Canvas>();
    hs.backend.setDriver([&](const Screen& s) -> std::optional<Event> {
        *seen = s.canvas;
        return std::nullopt;
    });
    hs.run([&] { showTitleScreen(menu); });
    return seen;
}

}  // namespace tessaro::testing
