#pragma once
// The option screens before each game: number of players, optional rules (victory
// condition and the three event frequencies), and who is a person.
#include <optional>

#include "games/hex/rules.h"
#include "screen/services.h"

namespace tessaro::hex {

// Asks everything from a cleared canvas and fills in the game's players, victory
// condition, computer flags and events. `frequencies` is the run's lasting setting: shown
// as the current values and changed in place.
void chooseOptions(HexGame& g, EventFrequencies& frequencies);

// The hit tests of the option screens: what a click chooses, 0 or nothing for a click on
// no box.
int playersHit(Click c);                   // 2-6, or 0
int victoryHit(Click c);                   // 6-60, or 0
std::optional<int> frequencyHit(Click c);  // 0-100

}  // namespace tessaro::hex
