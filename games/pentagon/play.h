#pragma once
// Pentagon War from the menu to the replay question, and its F10 change screen.
#include "games/pentagon/rules.h"
#include "shell/help.h"
#include "shell/shell.h"

namespace tessaro {

namespace pentagon {
// What just happened, for an observer (tests and the fuzz driver).
enum class Step { Start, Bases, Movement, Battle, Economy, Won, NoWinner };
using Observer = GameObserver<Step, PentagonGame>;
}  // namespace pentagon

// From the menu: plays until the player declines a replay, then returns. F10 shows its
// change screen meanwhile: switch a player between person and computer, or change the
// message time.
void playPentagonWar();
// The same, reporting the game after set-up, after every phase and at the end (before
// the state is reset).
void playPentagonWar(const pentagon::Observer& observer);

// The rules, for F1.
const HelpText& pentagonWarHelp();

}  // namespace tessaro
