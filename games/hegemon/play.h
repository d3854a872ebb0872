#pragma once
// Central Plain Hegemon on the canvas: the game-type, rounds and strength screens, the board
// with its table and map, the rounds with the person's choice of army, the end screen and
// the replay question.
#include <optional>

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

// What the person's clicks mean, screen by screen; nullopt for a click that hits nothing.
// None of them draws or waits.
// The game-type and rounds screens: the option 1-3, top to bottom.
std::optional<int> optionChosenAt(Click click);
// The strength screen: the value 1-12 the click picks, when `range` allows it.
std::optional<int> strengthChosenAt(StrengthRange range, Click click);
// The army 秦 sends: one offered for this round's dispute.
std::optional<int> armyChosenAt(const HegemonGame& g, Click click);
// The replay question at the foot of the board: its boxes drawn by hand, their interiors
// starting a pixel lower than a click box's. Clicks are taken over both boxes and the gap
// between them, borders included, split at x 470.
constexpr ReplayQuestion kReplay{.question = {60, 392},
                                 .yes = {{340, 387, 460, 431}, {352, 392}, N_("ＹＥＳ"), 2, 2},
                                 .no = {{480, 387, 600, 431}, {508, 392}, N_("ＮＯ"), 2, 2},
                                 .yesBand = {340, 387, 469, 431},
                                 .noBand = {470, 387, 600, 431},
                                 .text = N_("ＲＥＰＬＡＹ ?"),
                                 .scale = 2,
                                 .colour = kWhite,
                                 .interiorTop = 2};

}  // namespace hegemon

// From the menu: plays until the person declines a replay, then returns.
void playCentralPlainHegemon();
// The same, with an observer called at every step above.
void playCentralPlainHegemon(const hegemon::Observer& observer);

// The rules, for F1.
const HelpText& centralPlainHegemonHelp();

}  // namespace tessaro
