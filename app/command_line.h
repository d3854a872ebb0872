#pragma once
// The command line: long options, `--opt VALUE` or `--opt=VALUE`, `--` ends the options.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/language.h"

namespace tessaro {

struct CommandLine {
    enum class Action { Play, Help, Version, Error };
    Action action = Action::Play;
    int firstChoice = 0;      // --game: the menu choice to start on, 0 for the title screen
    int scale = 1;            // --scale: window size in canvas sizes, 1-8
    bool fullscreen = false;  // --fullscreen
    std::optional<Language> language;  // --lang; otherwise the environment chooses
    std::string error;        // Action::Error: what was wrong, as one line
};

CommandLine parseCommandLine(const std::vector<std::string_view>& args);
// The usage text, the games' names from the table of games included.
std::string usageText(std::string_view program);

}  // namespace tessaro
