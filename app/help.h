#pragma once
// The title screen's page of rules: Tessaro, its seven games and its keys.
#include "shell/help.h"

namespace tessaro {

const HelpText& tessaroHelp();

}  // namespace tessaro
