#pragma once
// Square War on the canvas: who plays first, the handicap, the board with its legend,
// turns for people (point-entry panel, take-back) and the computer, the end screen and
// the replay question.
#include <functional>

#include "games/square/rules.h"
#include "shell/help.h"
#include "shell/shell.h"

namespace tessaro {

namespace square {

// Called after every move, pass and take-back with the game as it then stands (the end
// screen empties the influence afterwards).
using Observer = std::function<void(const SquareGame&)>;

}  // namespace square

// From the menu: plays until the player declines a replay, then returns.
void playSquareWar();
// The same, with an observer called after every change to the game.
void playSquareWar(const square::Observer& observer);

// The rules, for F1.
const HelpText& squareWarHelp();

}  // namespace tessaro
