#include <gtest/gtest.h>

#include "tests/games/pentagon/pentagon_run.h"

namespace tessaro::pentagon {
namespace {

TEST(PentagonPlayTest, ComputersAloneReachTheReplayQuestion) {
    PentagonRun t;
    t.options(0, {false, false});
    EXPECT_TRUE(t.run());
    t.png("pentagon_computers_end");
    ASSERT_NE(t.last(GameStep::Won), nullptr);
}

}  // namespace
}  // namespace tessaro::pentagon
