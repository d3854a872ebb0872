#pragma once
// The computer player: one ply, greedy. It takes a cell that turns the most stones now,
// at random among equally good cells.
#include <optional>

#include "games/noangle/rules.h"
#include "screen/numbers/random.h"

namespace tessaro::noangle {

// A legal cell for `side`, or nullopt for a pass. Draws one fraction from `random` only
// when several cells tie.
std::optional<Cell> chooseComputerCell(const Board& board, int side, Random& random);

}  // namespace tessaro::noangle
