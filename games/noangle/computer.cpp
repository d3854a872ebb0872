/*
 * Scans the board column by column, keeps the cells with the highest flipCount so far, and picks
 * one of them.
 */
#include "games/noangle/computer.h"

#include <array>
#include <cassert>

#include "screen/numbers/numbers.h"

namespace tessaro::noangle {

std::optional<Cell> chooseComputerCell(const Board& board, int side, Random& random) {
    assert(side == kBlueSide || side == kRedSide);
    int best = 0;
    // Candidates in the order found, as column x 100 + row.
    std::array<int, kSize * kSize> candidates{};
    int count = 0;
    for (int c = 1; c <= kSize; ++c) {
        for (int r = 1; r <= kSize; ++r) {
            const int n = flipCount(board, side, r, c);
            if (n == 0) continue;
            // A better count discards the earlier ties: counts 2, 2, 3 leave one candidate.
            if (n > best) {
                best = n;
                count = 0;
            }
            if (n == best) candidates[count++] = c * 100 + r;
        }
    }
    if (best == 0) return std::nullopt;
    int k = 1;
    if (count > 1) k = static_cast<int>(intPart(random.fraction() * count)) + 1;
    const int chosen = candidates[k - 1];
    // The remainder is the row and the quotient the column: 305 becomes row 5, column 3.
    return Cell{chosen % 100, chosen / 100};
}

}  // namespace tessaro::noangle
