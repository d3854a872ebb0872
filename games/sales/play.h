#pragma once
// Exclusive Sales on the canvas: the game's title and rules screens, the option screens
// (who plays first, the computer's strength, the number of rounds, whether powers are
// shown), the map with its side panel, people's and the computer's turns, the end screen
// and the replay question.
#include "games/sales/rules.h"
#include "shell/help.h"
#include "shell/shell.h"

namespace tessaro {

namespace sales {

// What the observer is told about; the mover and the state of a move are the game's
// lastMove.
enum class Step {
    Start,  // the options are set and the board is drawn
    Move,   // a player moved (or, with no legal state, could not)
    End,    // the last round is over; the replay question follows
};

using Observer = GameObserver<Step, SalesGame>;

}  // namespace sales

// From the menu: plays until the player declines a replay, then returns.
void playExclusiveSales();
// The same, with an observer called at the start of each game, after every move and at
// the end.
void playExclusiveSales(const sales::Observer& observer);

// The game's rules, for F1.
const HelpText& exclusiveSalesHelp();

}  // namespace tessaro
