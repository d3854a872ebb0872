#pragma once
// No-Angle War on the canvas: players, the legal-move option, the board with its wrapped
// margins, turns for people and the computer, view rotation, take-back and the end screen.
#include <optional>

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

// What the game holds between screens.
struct NoAngleGame {
    PlayerSetup setup = PlayerSetup::PersonPerson;
    bool showLegal = false;
    Board board;
    History history{};
    Cell cell{};  // the cell the last step played (none but for a move)
    bool operator==(const NoAngleGame&) const = default;
};

using Observer = GameObserver<Step, NoAngleGame>;

// What a person's click on a turn means: the record between the hit test and the rule.
struct Action {
    Step kind = Step::Pass;  // Move, Pass, Rotate or TakeBack
    Cell cell{};
    Direction direction = Direction::Up;
    bool operator==(const Action&) const = default;
};
// The action a click makes on a person's turn in `game`, or nullopt when it hits nothing
// (a cell that turns nothing included). Draws nothing and waits for nothing.
std::optional<Action> actionAt(const NoAngleGame& game, Click click);

// What the end screen's answer means.
enum class EndChoice { TakeBack, Yes, No };
std::optional<EndChoice> endChoiceAt(Click click);

}  // namespace noangle

// From the menu: plays until the player declines a replay, then returns.
void playNoAngleWar();
// The same, with an observer called after every step of the game.
void playNoAngleWar(const noangle::Observer& observer);

// The rules, for F1.
const HelpText& noAngleWarHelp();

}  // namespace tessaro
