// Square War under random clicks: after every move, pass and take-back the state must be
// one the rules can reach, and the step what the game says it was.
#include <optional>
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

// Against the state reported before: a move spends points, a pass spends none, and a
// take-back goes back two move numbers.
void checkStep(tessaro::fuzz::Context& ctx, const SquareGame& before, Step step, const SquareGame& g) {
    const int spent = before.pointsLeft[before.currentPlayer] - g.pointsLeft[before.currentPlayer];
    switch (step) {
    case Step::Move:
        ctx.check(spent > 0 && g.pointsLeft[1 - before.currentPlayer] == before.pointsLeft[1 - before.currentPlayer],
                  "a move did not spend the mover's points alone");
        break;
    case Step::Pass:
        ctx.check(g.pointsLeft == before.pointsLeft && g.influence == before.influence, "a pass changed the game");
        break;
    case Step::TakeBack:
        ctx.check(g.moveNumber == before.moveNumber - 2 && g.currentPlayer == before.currentPlayer,
                  "a take-back did not go back two moves");
        break;
    }
}

}  // namespace

TESSARO_FUZZ_TARGET(square, "square", [](tessaro::fuzz::Context& ctx) {
    std::optional<SquareGame> before;  // none at the start of a game
    tessaro::playSquareWar([&](Step step, const SquareGame& g) {
        checkState(ctx, g);
        if (before) checkStep(ctx, *before, step, g);
        before.reset();
        if (!gameOver(g)) before = g;
    });
});
