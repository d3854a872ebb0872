// Square War under random clicks: after every move, pass and take-back the state must be
// one the rules can reach.
#include <string>

#include "games/square/play.h"
#include "tests/fuzz/fuzz.h"

namespace {

using namespace tessaro::square;

void checkState(tessaro::fuzz::Context& ctx, const SquareGame& g) {
    for (int p = 0; p < 2; ++p) {
        ctx.check(g.pointsLeft[p] >= 0, "points left negative for player " + std::to_string(p));
        for (int r = 1; r <= kSize; ++r)
            for (int c = 1; c <= kSize; ++c)
                ctx.check(g.influence[p][r][c] >= 0, "negative influence");
    }
    SquareGame recount = g;
    countSquares(recount);
    ctx.check(recount.wonSquares == g.wonSquares, "won squares differ from the recount");
    if (gameOver(g)) return;  // the last move is not written to the history
    ctx.check(g.history.size() + 1 == static_cast<std::size_t>(g.moveNumber), "history and move number disagree");
    ctx.check(g.currentPlayer == (g.moveNumber - 1) % 2, "the wrong player to move");
    // The influence is exactly what the moves in the history spread.
    Influence replayed{};
    for (std::size_t i = 0; i < g.history.size(); ++i) {
        const Move m = Move::fromEntry(g.history[i]);
        if (!m.isPass()) spread(replayed, static_cast<int>(i % 2), m.row, m.col, m.amount, +1);
    }
    ctx.check(replayed == g.influence, "influence differs from the history's moves");
}

}  // namespace

TESSARO_FUZZ_TARGET(square, "square", [](tessaro::fuzz::Context& ctx) {
    tessaro::playSquareWar([&ctx](const SquareGame& g) { checkState(ctx, g); });
});
