// The table of games: every menu box has exactly one game, and every name finds its own.
#include <gtest/gtest.h>

#include <set>

#include "app/games.h"

namespace tessaro {
namespace {

TEST(GameTable, OneGamePerMenuBoxAndName) {
    std::set<int> choices;
    std::set<std::string_view> names;
    const Menu menu = gameMenu();
    for (const GameInfo& g : allGames()) {
        choices.insert(g.choice);
        names.insert(g.name);
        EXPECT_EQ(findGame(g.name), &g);
        ASSERT_GE(g.choice, 1);
        ASSERT_LE(g.choice, 7);
        const MenuGame& box = menu[g.choice - 1];
        EXPECT_TRUE(box.play) << g.name;
        EXPECT_EQ(&box.help(), &g.help()) << g.name;
    }
    EXPECT_EQ(choices.size(), 7u);
    EXPECT_EQ(names.size(), 7u);
    EXPECT_EQ(findGame("Square"), nullptr);
    EXPECT_EQ(findGame(""), nullptr);
}

}  // namespace
}  // namespace tessaro
