// The table of games: every menu box has exactly one game, and every name finds its own.
#include <gtest/gtest.h>

#include <set>

#include "app/games.h"

namespace tessaro {
namespace {

TEST(GameTable, OneGamePerMenuBoxAndName) {
    std::set<int> choices;
    std::set<std::string_view> names;
    for (const GameInfo& g : allGames()) {
        choices.insert(g.choice);
        names.insert(g.name);
        EXPECT_EQ(findGame(g.name), &g);
        ASSERT_GE(g.choice, 1);
        ASSERT_LE(g.choice, 7);
        EXPECT_EQ(gameMenu()[g.choice - 1].play, g.play) << g.name;
        EXPECT_EQ(gameMenu()[g.choice - 1].f10Handler, g.f10Handler) << g.name;
    }
    EXPECT_EQ(choices.size(), 7u);
    EXPECT_EQ(names.size(), 7u);
    EXPECT_EQ(findGame("Square"), nullptr);
    EXPECT_EQ(findGame(""), nullptr);
    EXPECT_NE(findGame("pentagon")->f10Handler, nullptr) << "Pentagon War's change screen";
}

}  // namespace
}  // namespace tessaro
