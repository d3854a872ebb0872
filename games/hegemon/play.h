#pragma once
// Central Plain Hegemon on the canvas: the game-type, rounds and strength screens, the board
// with its table and map, the rounds with the person's choice of army, the end screen and
// the replay question.
#include "games/hegemon/rules.h"
#include "shell/help.h"
#include "shell/shell.h"

namespace tessaro {

namespace hegemon {

// Where the game stands when the observer is called.
enum class Step {
    ArmiesReady,  // every power's strengths are fixed, before round 1
    AskingArmy,   // 秦's armies are offered for the round's dispute
    RoundPlayed,  // a round's dispute and its re-fights are settled
};
using Observer = GameObserver<Step, HegemonGame>;

}  // namespace hegemon

// From the menu: plays until the person declines a replay, then returns.
void playCentralPlainHegemon();
// The same, with an observer called at every step above.
void playCentralPlainHegemon(const hegemon::Observer& observer);

// The rules, for F1.
const HelpText& centralPlainHegemonHelp();

}  // namespace tessaro
