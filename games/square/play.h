#pragma once
// Square War on the canvas: who plays first, the handicap, the board with its legend,
// turns for people (point-entry panel, take-back) and the computer, the end screen and
// the replay question.
#include "games/square/rules.h"
#include "shell/help.h"
#include "shell/shell.h"

namespace tessaro {

namespace square {

// What an observer (tests, the fuzz driver) is told after every move, pass and take-back,
// with the game as it then stands; after the last move the end screen empties the
// influence, which the observer no longer sees.
enum class Step { Move, Pass, TakeBack };
using Observer = GameObserver<Step, SquareGame>;

}  // namespace square

// From the menu: plays until the player declines a replay, then returns.
void playSquareWar();
// The same, with an observer called after every change to the game.
void playSquareWar(const square::Observer& observer);

// The rules, for F1.
const HelpText& squareWarHelp();

}  // namespace tessaro
