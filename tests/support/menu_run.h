#pragma once
// Runs the title screen headless with a menu, scripted clicks and a seed, and returns the
// screen as it stood at the first wait after the clicks ran out.
#include <memory>
#include <span>

#include "screen/window/headless.h"
#include "shell/shell.h"
#include "shell/title.h"
#include "tests/support/golden_scenarios.h"

namespace tessaro::testing {

inline std::unique_ptr<Canvas> screenAfterClicks(const Menu& menu, std::span<const Event> clicks, std::uint64_t seed) {
    HeadlessScreen hs;
    hs.screen().random.seed(seed);
    for (const Event& ev : clicks) hs.backend.push(ev);
    auto seen = std::make_unique<Canvas>();
    hs.backend.setDriver([&](const Screen& s) -> std::optional<Event> {
        *seen = s.canvas;
        return std::nullopt;
    });
    hs.run([&] { showTitleScreen(menu); });
    return seen;
}
inline std::unique_ptr<Canvas> screenAfterClicks(const Menu& menu, std::initializer_list<Event> clicks,
                                                 std::uint64_t seed) {
    return screenAfterClicks(menu, std::span(clicks.begin(), clicks.size()), seed);
}
// The screen a golden dump's scenario (tests/support/golden_scenarios.h) ends on.
inline std::unique_ptr<Canvas> screenOf(const Menu& menu, const GoldenScenario& scenario) {
    return screenAfterClicks(menu, scenario.clicks, scenario.seed);
}

}  // namespace tessaro::testing
