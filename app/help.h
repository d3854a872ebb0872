#pragma once
// The title screen's page of rules: Tessaro, its seven games and its keys; and the window's
// title, which says where the rules are.
#include <string>
#include <string_view>

#include "shell/help.h"

namespace tessaro {

const HelpText& tessaroHelp();

// The program's name, then the key for the rules, in the language in use: the window's
// title, and the browser page's.
std::string windowTitle(std::string_view program);

}  // namespace tessaro
