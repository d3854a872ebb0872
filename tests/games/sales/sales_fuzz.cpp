// Exclusive Sales under random clicks. After every move the board keeps its invariants
// (offices never out-powered, monopolies held by the stronger side, neutral states tied),
// the counts match the board, the move was legal for its side, the sides alternate BLUE
// first, and a game ends after exactly two moves a round.
#include <optional>
#include <string>
#include <vector>

#include "games/sales/play.h"
#include "tests/fuzz/fuzz.h"
#include "tests/games/sales/boards.h"
#include "tests/games/sales/points.h"

namespace {

using namespace tessaro::sales;
using namespace tessaro::sales::testing;

// The option boxes, the replay boxes: clicks that move the screens on.
std::vector<tessaro::Point> optionClicks() {
    std::vector<tessaro::Point> clicks{kGameStart, kPowerYes, kPowerNo, kReplayYes, kReplayNo};
    for (int setup = 1; setup <= 4; ++setup) clicks.push_back(setupAt(setup));
    for (int level = 1; level <= 9; ++level) clicks.push_back(strengthAt(level));
    for (int rounds : {5, 9, 13}) clicks.push_back(roundsAt(rounds));  // short games, so that many finish
    return clicks;
}

void play(tessaro::fuzz::Context& ctx) {
    std::optional<SalesGame> last;  // the game after its latest step, while on the board
    int mover = kBluePlayer, moves = 0;
    ctx.suggestClicks = [&] {
        if (!last) return optionClicks();
        std::vector<tessaro::Point> clicks;
        for (int x = 0; x < kSize; ++x)
            for (int y = 0; y < kSize; ++y)
                if (isLegal(*last, mover, x, y)) clicks.push_back(stateAt(x, y));
        return clicks;
    };
    tessaro::playExclusiveSales([&](Step step, const SalesGame& g) {
        switch (step) {
        case Step::Start:
            ctx.check(g.board == SalesBoard{} && g.round == 0, "a game that does not start from an empty map");
            ctx.check(g.lastRound % 4 == 1 && g.lastRound >= 5 && g.lastRound <= 37, "rounds " + std::to_string(g.lastRound));
            for (int p : {kBluePlayer, kRedPlayer})
                ctx.check(g.handicap[p] >= 0 && g.handicap[p] <= 8 && (g.isHuman[p] == 0 || g.handicap[p] == 0),
                          "a handicap out of range or on a person");
            last = g;
            mover = kBluePlayer;
            moves = 0;
            break;
        case Step::Move: {
            const LastMove& move = g.lastMove;
            ctx.check(last.has_value() && move.player == mover, "a move out of turn");
            if (!last) break;
            ctx.check(g.round >= 1 && g.round <= g.lastRound, "a move outside the rounds");
            if (move.state) {
                ctx.check(isLegal(*last, move.player, move.state->x, move.state->y), "a move in a state that was not legal");
            } else {
                ctx.check(!hasLegalMove(*last, move.player), "a turn skipped with a legal state left");
            }
            const std::string broken = brokenInvariant(g);
            ctx.check(broken.empty(), broken);
            const Counts n = countStates(g, Layer::Real);
            ctx.check(!move.state || (n.blue == g.count[kBluePlayer] && n.red == g.count[kRedPlayer]), "counts off the board");
            last = g;
            mover = other(mover);
            ++moves;
            break;
        }
        case Step::End:
            ctx.check(moves == 2 * g.lastRound, "a game of " + std::to_string(moves) + " moves in " +
                                                    std::to_string(g.lastRound) + " rounds");
            last.reset();
            break;
        }
    });
}

}  // namespace

TESSARO_FUZZ_TARGET(sales, "sales", play);
