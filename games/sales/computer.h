#pragma once
// The computer player: tries every legal state on the scratch copy of the board, scores
// the state difference it would give plus bonuses for rescuing tied offices and for the
// player's style, blurs the scores with noise that grows with the handicap, and checks the
// best pick against a simple safety rule before playing it.
#include <array>
#include <optional>

#include "games/sales/rules.h"
#include "screen/numbers/random.h"

namespace tessaro::sales {

// The scored candidates of one turn, indexed by n = x + 6y; nullopt when excluded.
using Scores = std::array<std::optional<int>, kSize * kSize>;

// Plays p's trial move at (x, y) on the scratch copy, cascades included.
void trialMove(SalesGame& g, int p, int x, int y);
// Scores every state for p, column by column, taking the draws in that order.
Scores scoreStates(SalesGame& g, int p, Random& rng);
// Whether the safety rule lets p play at a pick (the probabilistic shortcuts aside).
bool passesSafety(const SalesGame& g, int p, Position pick);

// A legal state for p, or nullopt when p has none. Changes only the scratch copy and the
// tallies.
std::optional<Position> chooseSalesMove(SalesGame& g, int p, Random& rng);

}  // namespace tessaro::sales
