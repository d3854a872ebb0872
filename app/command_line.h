#pragma once
// The command line: long options, `--opt VALUE` or `--opt=VALUE`, `--` ends the options.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

struct CommandLine {
    enum class Action { Play, Help, Version, Error };
    Action action = Action::Play;
    int firstChoice = 0;      // --game: the menu choice to start on, 0 for the title screen
    int scale = 1;            // --scale: window size in canvas sizes, 1-8
    bool fullscreen = false;  // --fullscreen
    std::optional<std::string> language;  // --lang, as given; otherwise the environment chooses
    std::string error;        // Action::Error: what was wrong, as one line
};

// What --lang is checked against, asked only when it is given: whether a code has a
// catalogue, and every code that has, for the line refusing one ("ja" needs none).
struct Catalogues {
    std::function<bool(const std::string& code)> has;
    std::function<std::vector<std::string>()> codes;
};
CommandLine parseCommandLine(const std::vector<std::string_view>& args, const Catalogues& catalogues);
// A value as an error line shows it, in quotes: cut after 40 characters, with what
// cannot be printed (control characters, bytes that are not UTF-8) as \xNN.
std::string quoted(std::string_view value);
// The usage text, the games' names from the table of games included.
std::string usageText(std::string_view program);

}  // namespace tessaro
