#pragma once
// The title screen and its menu of the seven games, the shell's loop around them, and the
// title screen's own page of rules.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/help.h"
#include "shell/shell.h"

namespace tessaro {

// The menu: entry i is menu choice i + 1 (1 Hex War ... 7 Central Plain Hegemon). An empty
// entry's box does nothing, so tests can fill only the slots they use.
struct MenuGame {
    std::function<void()> play;
    std::function<const HelpText&()> help;  // its rules, shown on F1 while it is played
};
using Menu = std::array<MenuGame, 7>;

void drawTitleScreen();
// Every glyph drawTitleScreen draws, for rendering them before the window is up.
std::vector<GlyphRun> titleGlyphs();
// The menu choice a click selects: 1-7, 8 for the exit box, 0 for nothing.
int menuHit(Click c);
// The same, 0 also for the box of a game the menu lacks (only in tests).
int menuChoiceAt(const Menu& menu, Click c);
// Plays menu choice 1-7 until its player declines a replay, with its rules on F1.
void playMenuChoice(const Menu& menu, int choice);
// The title screen loop, with Tessaro's own rules on F1: returns only by ProgramExit.
[[noreturn]] void showTitleScreen(const Menu& menu);

// The shell's loop, from start-up: seed the generator from the clock's seconds (or with
// `seed`, for tests that play the program whole), play menu choice `firstChoice` straight
// away when it is 1-7, then the title screen.
[[noreturn]] void runShell(const Menu& menu, int firstChoice = 0, std::optional<std::uint64_t> seed = std::nullopt);

// What F1 shows on the title screen: Tessaro, its seven games and its keys.
const HelpText& tessaroHelp();
// The program's name, then the key for the rules, in the language in use: the window's
// title, and the browser page's.
std::string windowTitle(std::string_view program);

}  // namespace tessaro
