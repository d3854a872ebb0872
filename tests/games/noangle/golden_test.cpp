// The text layer of key No-Angle War screens, against golden dumps.
#include <gtest/gtest.h>

#include "games/noangle/play.h"
#include "tests/support/golden.h"
#include "tests/support/menu_run.h"

namespace tessaro {
namespace {

Menu menu() {
    Menu m{};
    m[4].play = [] { playNoAngleWar(); };
    return m;
}

TEST(NoAngleGolden, FirstTurnOfTwoPeople) {
    const auto cv = testing::screenOf(menu(), testing::goldenScenario("noangle_first_turn"));
    testing::expectTextGolden(*cv, "noangle_first_turn");
}

TEST(NoAngleGolden, EndOfAComputerGame) {
    const auto cv = testing::screenOf(menu(), testing::goldenScenario("noangle_computer_end"));
    testing::expectTextGolden(*cv, "noangle_computer_end");
}

}  // namespace
}  // namespace tessaro
