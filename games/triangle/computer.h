#pragma once
// The computer player: tries every legal cell on a scratch copy, scores each by the
// totals after that one placement, and picks uniformly among the best.
#include <optional>
#include <vector>

#include "games/triangle/rules.h"
#include "screen/numbers/random.h"

namespace tessaro::triangle {

struct Candidates {
    std::vector<Cell> best;  // the equally best cells, in board order
    int legalCount = 0;
};

// Score of a cell: BLUE's total minus RED's after the placement; BLUE wants it large and
// RED small.
Candidates findCandidates(const TriangleBoard& board, int player);

// The cell to place on, or nullopt for a pass (only when no cell is legal). Draws one
// fraction from `random` only when several cells tie.
std::optional<Cell> chooseComputerCell(const TriangleBoard& board, int player, Random& random);

}  // namespace tessaro::triangle
