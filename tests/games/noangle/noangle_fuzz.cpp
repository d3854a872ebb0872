// No-Angle War under random clicks: after every step the board is a sound position and the
// step is one the rules allow from the position before it.
#include <optional>
#include <string>
#include <vector>

#include "games/noangle/play.h"
#include "tests/fuzz/fuzz.h"

namespace {

using namespace tessaro::noangle;

// Checks what must hold after any step, whatever the step was: the wrapped copies agree, the cells
// add up, and turn number and side match.
void checkBoard(const tessaro::fuzz::Context& ctx, const Board& board) {
    int stones = 0, empty = 0;
    for (int i = 0; i < kGridSize; ++i) {
        for (int j = 0; j < kGridSize; ++j) {
            const int v = board.grid[i][j];
            // Indices 0, 8 and 16 all stand for row or column 1, so each grid entry is compared
            // with the cell it repeats.
            ctx.check(v == board.at(i % kSize + 1, j % kSize + 1), "a wrapped copy differs from its cell");
            // Only the middle copy, indices 8 to 15, is counted; otherwise a stone would count
            // once for every copy of it.
            if (i < 8 || i >= 16 || j < 8 || j >= 16) continue;
            stones += v == kBlueStone || v == kRedStone;
            empty += v == kEmpty;
        }
    }
    const Counts n = countStones(board);
    // A value that is neither a stone nor empty is in neither sum, so it shows up here as a total
    // below 64.
    ctx.check(stones + empty == 64 && n.blue + n.red == stones, "stones and empty cells do not make 64");
    // One past the last turn is allowed, because a game that runs its full length stops there.
    ctx.check(board.turn >= 1 && board.turn <= kLastTurn + 1, "turn number " + std::to_string(board.turn));
    ctx.check(board.side == (board.turn - 1) % 2, "side to move out of step with the turn number");
}

// Tries the four shifts on fresh copies and compares whole grids, margins included. Turn and side
// are left to the caller.
bool isRotationOf(const Board& after, const Board& before) {
    for (Direction d : {Direction::Up, Direction::Down, Direction::Right, Direction::Left}) {
        Board turned = before;
        rotateBoard(turned, d);
        if (turned.grid == after.grid) return true;
    }
    return false;
}

// The step from `before` to `after` is one the rules allow.
void checkStep(const tessaro::fuzz::Context& ctx, const NoAngleGame& before, Step step, const NoAngleGame& after) {
    const Board &b = before.board, &a = after.board;
    switch (step) {
        case Step::Move: {
            const Cell c = after.cell;
            ctx.check(c.row >= 1 && c.row <= kSize && c.col >= 1 && c.col <= kSize, "a placement off the board");
            // Repeats the range test so that flipCount and playMove are not handed a cell off the
            // board, whatever check does on a failure.
            if (c.row < 1 || c.row > kSize || c.col < 1 || c.col > kSize) return;
            ctx.check(flipCount(b, b.side, c.row, c.col) > 0, "an illegal placement was made");
            // Replays the placement on a copy of the earlier board. The turn is not ended there,
            // so only the grids can be compared.
            Board expected = b;
            playMove(expected, b.side, c.row, c.col);
            ctx.check(expected.grid == a.grid, "a placement turned the wrong stones");
            ctx.check(a.turn == b.turn + 1, "a placement did not count one turn");
            // The record is the board just before the placement, filed under the turn that made
            // it; a take-back to that turn restores it.
            ctx.check(after.history[b.turn] == cellsOf(b), "a placement did not record its turn");
            break;
        }
        case Step::Pass:
            ctx.check(!hasMove(b, b.side), "a pass with a legal cell left");
            ctx.check(a.grid == b.grid && a.turn == b.turn + 1, "a pass changed the board or skipped a turn");
            break;
        case Step::Rotate:
            ctx.check(a.turn == b.turn && isRotationOf(a, b), "a rotation that is not a shift by one cell");
            break;
        case Step::TakeBack:
            // From turn 5 a take-back leads to turn 3 and the board recorded for turn 3, so the
            // same side is to move again.
            ctx.check(b.turn >= 3 && a.turn == b.turn - 2, "a take-back before turn 3 or not by two turns");
            ctx.check(cellsOf(a) == before.history[a.turn], "a take-back did not restore the recorded board");
            break;
        // The observer in play checks these two itself and does not pass them on.
        case Step::NewGame:
        case Step::Left:
            break;
    }
}

void play(tessaro::fuzz::Context& ctx) {
    std::optional<NoAngleGame> previous;
    Step previousStep = Step::NewGame;
    // The centres of the legal cells, so that random play reaches the end of games.
    ctx.suggestClicks = [&previous, &previousStep] {
        std::vector<tessaro::Point> clicks;
        // Before the first game and after leaving one there is no position to suggest clicks for.
        if (!previous || previousStep == Step::Left) return clicks;
        const Board& b = previous->board;
        for (int r = 1; r <= kSize; ++r)
            for (int c = 1; c <= kSize; ++c)
                if (b.at(r, c) == kEmpty && flipCount(b, b.side, r, c) > 0) clicks.push_back({32 * c + 56, 36 * r + 63});
        return clicks;
    };
    tessaro::playNoAngleWar([&](Step step, const NoAngleGame& g) {
        switch (step) {
            case Step::NewGame:
                ctx.check(g.board.grid == newBoard().grid && g.board.turn == 1, "a new game without the four stones");
                break;
            case Step::Left: {
                // A default board has an empty grid, which is what leaving a game must hand over,
                // along with a blank history.
                Board empty;
                ctx.check(g.board.grid == empty.grid && g.history == History{}, "grid or history left behind");
                break;
            }
            default:
                checkBoard(ctx, g.board);
                if (previous) checkStep(ctx, *previous, step, g);
        }
        // Copied only after the checks, so that checkStep still sees the position before this
        // step.
        previous = g;
        previousStep = step;
    });
}

}  // namespace

TESSARO_FUZZ_TARGET(noangle, "noangle", play);
