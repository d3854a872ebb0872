#pragma once
// The computer player: looks one move ahead. For an amount it tries every square, scores
// each by the difference in won squares, and decides with fixed probabilities whether to
// spend more, spend less, or stop; BLUE and RED follow different decision trees.
#include <optional>

#include "games/square/rules.h"
#include "screen/numbers/random.h"

namespace tessaro::square {

// best() when no square qualifies for the amount.
constexpr int kNoSquare = -100;

struct Square {
    int row = 0, col = 0;
    bool operator==(const Square&) const = default;
};

// The won-squares difference for p after investing `amount` on (row, col), or nothing when
// the amount would not give p the lead there. Points left are not looked at.
std::optional<int> trialValue(const SquareGame& g, int p, int row, int col, int amount);
// The largest trial value over the 25 squares, or kNoSquare.
int bestValue(const SquareGame& g, int p, int amount);
// One of the squares reaching bestValue, chosen uniformly with one draw.
std::optional<Square> pickSquare(const SquareGame& g, int p, int amount, Random& rng);

// The move of the player to move, who has at least 1 point: always a legal move, or a pass
// when no amount up to its points qualifies anywhere.
Move chooseMove(const SquareGame& g, Random& rng);

}  // namespace tessaro::square
