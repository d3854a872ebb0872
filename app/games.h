#pragma once
// The one table of the seven games: the menu, the command line's --game and its usage text
// all read it, so adding or renaming a game is one line there.
#include <functional>
#include <span>
#include <string_view>

#include "shell/title.h"

namespace tessaro {

struct GameInfo {
    std::string_view name;      // on the command line: --game NAME
    int choice;                 // its box on the title menu, 1-7
    std::string_view english;   // for the usage text and the desktop's menus
    std::string_view japanese;  // the game's own name, without the menu box's spaces
    std::function<void()> play;
    std::function<const HelpText&()> help;  // its rules, for F1
};

// In menu order.
std::span<const GameInfo> allGames();
// The game a command-line name stands for, or nullptr.
const GameInfo* findGame(std::string_view name);
// The title menu built from the table.
Menu gameMenu();

}  // namespace tessaro
