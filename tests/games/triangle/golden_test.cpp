// The text layer of key Triangle War screens, against golden dumps.
#include <gtest/gtest.h>

#include "games/triangle/play.h"
#include "tests/support/golden.h"
#include "tests/support/menu_run.h"

namespace tessaro {
namespace {

Menu menu() {
    Menu m{};
    m[3].play = playTriangleWar;
    return m;
}

TEST(TriangleGolden, FirstTurnOfTwoPeople) {
    // Two people, the 5-row board, BLUE with three handicap corners.
    const auto cv = testing::screenAfterClicks(menu(), {Event::press(190, 350), Event::press(300, 250),
                                                        Event::press(300, 200), Event::press(300, 388)}, 1);
    testing::expectTextGolden(*cv, "triangle_first_turn");
}

TEST(TriangleGolden, EndOfAComputerGame) {
    // Two computers on the 7-row board, no handicap.
    const auto cv = testing::screenAfterClicks(menu(), {Event::press(190, 350), Event::press(300, 300),
                                                        Event::press(300, 250), Event::press(300, 268)}, 7);
    testing::expectTextGolden(*cv, "triangle_computer_end");
}

}  // namespace
}  // namespace tessaro
