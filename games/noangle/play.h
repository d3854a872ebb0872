#pragma once
// No-Angle War on the canvas: players, the legal-move option, the board with its wrapped
// margins, turns for people and the computer, view rotation, take-back and the end screen.
#include <functional>

#include "games/noangle/rules.h"
#include "shell/help.h"
#include "shell/shell.h"

namespace tessaro {

namespace noangle {

// What the game holds between screens, shown to an observer after every change.
struct GameState {
    enum class Step {
        NewGame,   // the board screen has just been drawn
        Move,      // `cell` was played
        Pass,
        Rotate,
        TakeBack,
        Left,      // the game is over and its grid and history have been emptied
    };
    PlayerSetup setup = PlayerSetup::PersonPerson;
    bool showLegal = false;
    Board board;
    History history{};
    Step last = Step::NewGame;
    Cell cell{};
    bool operator==(const GameState&) const = default;
};

using Observer = std::function<void(const GameState&)>;

}  // namespace noangle

// From the menu: plays until the player declines a replay, then returns.
void playNoAngleWar();
// The same, with an observer called after every step of the game.
void playNoAngleWar(const noangle::Observer& observer);

// The rules, for F1.
const HelpText& noAngleWarHelp();

}  // namespace tessaro
