#pragma once
// Small helpers to set up Square War positions in tests.
#include <algorithm>
#include <initializer_list>

#include "games/square/rules.h"
#include "screen/numbers/random.h"

namespace tessaro::square::testing {

struct Placed {
    int row, col, blue, red;
};

// A game with the given influences, points and move number; the squares are counted.
inline SquareGame position(std::initializer_list<Placed> squares, int bluePoints, int redPoints,
                           int moveNumber = 3) {
    SquareGame g = newGame(redPoints);
    g.pointsLeft[kBlueSide] = bluePoints;
    for (const Placed& s : squares) {
        g.influence[kBlueSide][s.row][s.col] = s.blue;
        g.influence[kRedSide][s.row][s.col] = s.red;
    }
    g.moveNumber = moveNumber;
    g.currentPlayer = (moveNumber - 1) % 2;
    g.history.assign(moveNumber - 1, 0);
    countSquares(g);
    return g;
}

// Every square but the ones listed gets `blue` and `red` influence.
inline SquareGame filled(int blue, int red, std::initializer_list<Placed> except, int bluePoints,
                         int redPoints, int moveNumber = 3) {
    SquareGame g = position({}, bluePoints, redPoints, moveNumber);
    for (int r = 1; r <= kSize; ++r)
        for (int c = 1; c <= kSize; ++c) {
            g.influence[kBlueSide][r][c] = blue;
            g.influence[kRedSide][r][c] = red;
        }
    for (const Placed& s : except) {
        g.influence[kBlueSide][s.row][s.col] = s.blue;
        g.influence[kRedSide][s.row][s.col] = s.red;
    }
    countSquares(g);
    return g;
}

// A random legal move for the player to move (who must not be out of points).
inline Move randomLegalMove(const SquareGame& g, Random& rng) {
    const int p = g.currentPlayer;
    for (;;) {
        const int r = 1 + static_cast<int>(rng.fraction() * kSize);
        const int c = 1 + static_cast<int>(rng.fraction() * kSize);
        if (!squareOpen(g, p, r, c)) continue;
        const int m = minimumInvestment(g, p, r, c);
        // Mostly small amounts, so games last; now and then a large one.
        const int top = rng.fraction() < 0.9 ? std::min(g.pointsLeft[p], m + 5) : g.pointsLeft[p];
        return {r, c, m + static_cast<int>(rng.fraction() * (top - m + 1))};
    }
}

}  // namespace tessaro::square::testing
