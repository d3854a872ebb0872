// The text layer of key No-Angle War screens, against golden dumps.
#include <gtest/gtest.h>

#include "games/noangle/play.h"
#include "tests/support/golden.h"
#include "tests/support/menu_run.h"

namespace tessaro {
namespace {

// Only entry 4 is filled, so the first press in both tests has to land on it.
Menu menu() {
    Menu m{};
    m[4].play = playNoAngleWar;
    return m;
}

TEST(NoAngleGolden, FirstTurnOfTwoPeople) {
    // The presses pass the menu, the player screen and the option screen to reach turn 1.
    const auto cv = testing::screenAfterClicks(menu(), {Event::press(400, 200), Event::press(300, 250),
                                                        Event::press(260, 200)}, 1);
    testing::expectTextGolden(*cv, "noangle_first_turn");
}

TEST(NoAngleGolden, EndOfAComputerGame) {
    // Two computers get no option screen, so two presses are enough.
    const auto cv = testing::screenAfterClicks(menu(), {Event::press(400, 200), Event::press(300, 300)}, 7);
    testing::expectTextGolden(*cv, "noangle_computer_end");
}

}  // namespace
}  // namespace tessaro
