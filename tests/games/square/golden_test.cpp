// The text layer of key Square War screens, against golden dumps.
#include <gtest/gtest.h>

#include "games/square/play.h"
#include "tests/support/golden.h"
#include "tests/support/menu_run.h"

namespace tessaro {
namespace {

Menu menu() {
    Menu m{};
    m[2].play = [] { playSquareWar(); };
    return m;
}

TEST(SquareGolden, PointPanelOfTwoPeople) {
    // Two people, no handicap, BLUE picks the centre square.
    const auto cv = testing::screenOf(menu(), testing::goldenScenario("square_point_panel"));
    testing::expectTextGolden(*cv, "square_point_panel");
}

TEST(SquareGolden, EndOfAComputerGame) {
    const auto cv = testing::screenOf(menu(), testing::goldenScenario("square_computer_end"));
    testing::expectTextGolden(*cv, "square_computer_end");
}

}  // namespace
}  // namespace tessaro
