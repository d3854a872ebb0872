#pragma once
// Pentagon War from the menu to the replay question, and its F10 change screen.
#include <functional>

#include "games/pentagon/rules.h"
#include "shell/help.h"

namespace tessaro {

namespace pentagon {
// What just happened, for an observer (tests and the fuzz driver).
enum class GameStep { Start, Bases, Movement, Battle, Economy, Won, NoWinner };
using Observer = std::function<void(GameStep, const PentagonGame&)>;
}  // namespace pentagon

void playPentagonWar();
// The same, reporting the game after set-up, after every phase and at the end (before
// the state is reset).
void playPentagonWar(const pentagon::Observer& observer);

// F10: switch a player between person and computer, or change the message time.
void pentagonF10Handler();

// The rules, for F1.
const HelpText& pentagonWarHelp();

}  // namespace tessaro
