#include <gtest/gtest.h>

#include "tests/games/pentagon/pentagon_run.h"

namespace tessaro::pentagon {
namespace {

TEST(PentagonPlayTest, Snapshots) {
    {
        PentagonRun t;
        EXPECT_TRUE(t.run());
        t.png("pentagon_message_time");
    }
    {
        PentagonRun t;
        t.click(messageTimeBox(0));
        EXPECT_TRUE(t.run());
        t.png("pentagon_player_count");
    }
    {
        PentagonRun t;
        t.click(messageTimeBox(0)).click(playerCountBox(3)).click(yesBox(1)).click(noBox(2));
        EXPECT_TRUE(t.run());
        t.png("pentagon_who");
    }
    {
        PentagonRun t;
        t.options(0, {true, false, false});
        EXPECT_TRUE(t.run());
        t.png("pentagon_base");
    }
    {
        PentagonRun t;
        t.options(0, {true, false, false}).region(1);
        EXPECT_TRUE(t.run());
        t.png("pentagon_move_source");
    }
    {
        PentagonRun t;
        t.options(0, {true, false, false}).region(1).region(1);
        EXPECT_TRUE(t.run());
        t.png("pentagon_move_target");
    }
    {
        PentagonRun t;
        t.options(0, {true, false, false}).region(1).region(1).region(2);
        EXPECT_TRUE(t.run());
        t.png("pentagon_move_number");
    }
    {
        PentagonRun t;
        t.options(9, {true, false}).region(1).region(1).region(2).digit(5);
        for (int i = 0; i < 3; ++i) t.click({300, 300});
        EXPECT_TRUE(t.run());
        t.png("pentagon_battle");
    }
    {
        PentagonRun t;
        t.options(0, {true, false}).region(1).region(1).region(2).digit(5).click(kMoveEnd);
        EXPECT_TRUE(t.run());
        t.png("pentagon_hire");
    }
}

}  // namespace
}  // namespace tessaro::pentagon
