#pragma once
// Triangle War from the menu to the replay question: the option screens, the board
// screen and its turns, the end screen. Returns when the replay is declined.
#include "games/triangle/rules.h"
#include "shell/help.h"
#include "shell/shell.h"

namespace tessaro {

namespace triangle {
// What just happened to the game, for an observer (tests and the fuzz driver).
enum class Step { Start, Placement, Pass, TakeBack, End };
using Observer = GameObserver<Step, TriangleGame>;
}  // namespace triangle

void playTriangleWar();
// The same, reporting the game after set-up, every move and take-back, and at the end
// (before the board is cleared).
void playTriangleWar(const triangle::Observer& observer);

// The rules, for F1.
const HelpText& triangleWarHelp();

}  // namespace tessaro
