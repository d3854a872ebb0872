// The text layer of key Triangle War screens, against golden dumps.
#include <gtest/gtest.h>

#include "games/triangle/play.h"
#include "tests/support/golden.h"
#include "tests/support/menu_run.h"

namespace tessaro {
namespace {

Menu menu() {
    Menu m{};
    m[3].play = [] { playTriangleWar(); };
    return m;
}

TEST(TriangleGolden, FirstTurnOfTwoPeople) {
    // Two people, the 5-row board, BLUE with three handicap corners.
    const auto cv = testing::screenOf(menu(), testing::goldenScenario("triangle_first_turn"));
    testing::expectTextGolden(*cv, "triangle_first_turn");
}

TEST(TriangleGolden, EndOfAComputerGame) {
    // Two computers on the 7-row board, no handicap.
    const auto cv = testing::screenOf(menu(), testing::goldenScenario("triangle_computer_end"));
    testing::expectTextGolden(*cv, "triangle_computer_end");
}

}  // namespace
}  // namespace tessaro
