/*
 * Looks one placement ahead, with no regard to the opponent's reply: findCandidates gathers the
 * legal cells that share the best resulting score, and chooseComputerCell turns that list into one
 * cell or a pass.
 */
#include "games/triangle/computer.h"

#include "screen/numbers/numbers.h"

namespace tessaro::triangle {

Candidates findCandidates(const TriangleBoard& board, int player) {
    Candidates out;
    out.best.reserve(static_cast<std::size_t>(board.cellCount()));
    int bestScore = 0;
    TriangleBoard scratch;
    for (int r = 1; r <= board.rows; ++r) {
        for (int c = firstColumn(r); c <= lastColumn(r); ++c) {
            const Cell cell{r, c};
            if (!isLegal(board, player, cell)) continue;
            ++out.legalCount;
            scratch = board;
            putStone(scratch, player, cell);
            const Totals t = totals(scratch);
            const int score = t.blue - t.red;
            const bool better = player == kBlueSide ? score > bestScore : score < bestScore;
            // The first legal cell is taken whatever it scores, because bestScore's starting 0 is
            // no real result: for BLUE far behind, scores of -5 and -3 would otherwise never beat
            // it.
            if (out.legalCount == 1 || better) {
                out.best.assign(1, cell);
                bestScore = score;
            } else if (score == bestScore) {
                out.best.push_back(cell);
            }
        }
    }
    return out;
}

std::optional<Cell> chooseComputerCell(const TriangleBoard& board, int player, Random& random) {
    const Candidates found = findCandidates(board, player);
    if (found.best.empty()) return std::nullopt;
    if (found.best.size() == 1) return found.best.front();
    const auto n = static_cast<double>(found.best.size());
    // With three tied cells a fraction of 0.7 gives 2.1, so index 2, the last one.
    auto index = static_cast<std::size_t>(intPart(random.fraction() * n));
    if (index >= found.best.size()) index = found.best.size() - 1;  // a scripted 1.0
    return found.best[index];
}

}  // namespace tessaro::triangle
