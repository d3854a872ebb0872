#pragma once
// Where Exclusive Sales' targets are: a point inside each box the tests, the fuzz target
// and the benchmarks click.
#include "screen/canvas/canvas.h"

namespace tessaro::sales::testing {

// Exclusive Sales' box on the title menu, and a point inside it.
constexpr int kMenuChoice = 6;
constexpr Point kMenuSales{450, 250};

constexpr Point kGameStart{320, 185}, kRules{320, 285};
// Who plays first: 1 person-computer, 2 computer-person, 3 two people, 4 two computers.
constexpr Point setupAt(int setup) { return {220, 153 + 50 * (setup - 1)}; }
// The strength box labelled `level` (9 at the top down to 1).
constexpr Point strengthAt(int level) { return {500, 63 + 36 * (10 - level)}; }
// The rounds box for 5, 9, ..., 37 rounds.
constexpr Point roundsAt(int rounds) { return {227, 63 + 36 * ((rounds - 1) / 4)}; }
constexpr Point kPowerYes{450, 175}, kPowerNo{450, 255};

// The middle of state (x, y) on the map.
constexpr Point stateAt(int x, int y) { return {64 * x + 40, 72 * y + 36}; }

constexpr Point kReplayYes{520, 296}, kReplayNo{520, 356};

}  // namespace tessaro::sales::testing
