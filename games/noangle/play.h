#pragma once
// No-Angle War on the canvas: players, the legal-move option, the board with its wrapped
// margins, turns for people and the computer, view rotation, take-back and the end screen.
#include "games/noangle/rules.h"
#include "shell/help.h"
#include "shell/shell.h"

namespace tessaro {

namespace noangle {

// What an observer is told after every change of the game.
enum class Step {
    NewGame,   // the board screen has just been drawn
    Move,      // the game's `cell` was played
    Pass,
    Rotate,
    TakeBack,
    Left,      // the game is over and its grid and history have been emptied
};

using Observer = GameObserver<Step, NoAngleGame>;

}  // namespace noangle

// From the menu: plays until the player declines a replay, then returns.
void playNoAngleWar();
// The same, with an observer called after every step of the game.
void playNoAngleWar(const noangle::Observer& observer);

// The rules, for F1.
const HelpText& noAngleWarHelp();

}  // namespace tessaro
