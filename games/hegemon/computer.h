#pragma once
// The three computer powers (燕, 斉, 楚): their dispatch styles, their strengths in game
// type 3, and the army each sends to a dispute. They never look at anybody else's choice.
#include <array>

#include "games/hegemon/rules.h"
#include "screen/numbers/random.h"

namespace tessaro::hegemon {

constexpr int kComputerPowers = 3;

// One draw per computer power, 1 to 3 in order.
void drawDispatchStyles(HegemonGame& g, Random& rng);

// The strengths of a spending profile 1..4 (0: the basic 10, 9, ..., 1).
std::array<int, kArmies + 1> profileStrengths(int profile);
// One draw per computer power, 1 to 3 in order, picking its profile.
void assignComputerStrengths(HegemonGame& g, Random& rng);

// The army a computer power with an army left sends to place s in round t.
int chooseArmy(const HegemonGame& g, int power, int s, int t, Random& rng);

}  // namespace tessaro::hegemon
