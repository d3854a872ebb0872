#pragma once
// Hex War on the canvas: the option screens, the board with its legends and player panel,
// base selection, the game turns with purchases, events and rent, the end screen and the
// replay question.
#include "games/hex/rules.h"
#include "shell/shell.h"

namespace tessaro {

namespace hex {

// What just happened when the observer is called.
enum class Step { Started, Base, Purchase, Rebellion, Quake, Tax, Rent, Won, Stalled, Cleared };
using Observer = GameObserver<Step, HexGame>;

// The event frequencies of this run of the program: they carry over from one Hex War game
// to the next, so they live for the process rather than in a game.
EventFrequencies& runFrequencies();

}  // namespace hex

// From the menu: plays until the player declines a replay, then returns.
void playHexWar();
// The same, with an observer called after every change to the game.
void playHexWar(const hex::Observer& observer);

struct HelpText;
// The rules, as F1 shows them.
const HelpText& hexWarHelp();

}  // namespace tessaro
