// The desktop entry's actions, one per game, agree with the table of games.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "app/games.h"

namespace tessaro {
namespace {

using Group = std::map<std::string, std::string>;

// Keys go into the group of the last [header] read, and a group enters the map only with its first
// key. A file that cannot be opened gives an empty map, which the first ASSERT in the test
// catches.
std::map<std::string, Group> readDesktopEntry(const std::string& path) {
    std::map<std::string, Group> groups;
    std::ifstream in(path);
    std::string line, group;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            group = line.substr(1, line.size() - 2);
            continue;
        }
        // Splits at the first '=', so a value may itself contain one. A language suffix stays in
        // the key, as in "Name[ja]".
        if (const auto eq = line.find('='); eq != std::string::npos) groups[group][line.substr(0, eq)] = line.substr(eq + 1);
    }
    return groups;
}

TEST(DesktopEntry, OneActionPerGameOfTheTable) {
    auto groups = readDesktopEntry(TESSARO_SOURCE_DIR "/packaging/tessaro.desktop.in");
    ASSERT_TRUE(groups.count("Desktop Entry"));
    EXPECT_EQ(groups["Desktop Entry"]["Icon"], "tessaro");
    std::string actions;
    for (const GameInfo& g : allGames()) {
        actions += std::string(g.name) + ";";
        const std::string group = "Desktop Action " + std::string(g.name);
        // Must come before groups[group], which would insert a missing group and spoil the count
        // at the end.
        ASSERT_TRUE(groups.count(group)) << group;
        Group& action = groups[group];
        EXPECT_EQ(action["Exec"], "tessaro --game " + std::string(g.name));
        EXPECT_EQ(action["Name"], g.english);
        EXPECT_EQ(action["Name[ja]"], g.japanese);
    }
    EXPECT_EQ(groups["Desktop Entry"]["Actions"], actions);
    // The one extra group is "Desktop Entry" itself.
    EXPECT_EQ(groups.size(), allGames().size() + 1) << "an action for a game the table does not have";
}

}  // namespace
}  // namespace tessaro
