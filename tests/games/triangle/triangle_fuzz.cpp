// Triangle War under random clicks. Invariants: the two totals never exceed the cell
// count, territory always matches the stones, a placement lands on a cell that was legal
// for the mover, and a take-back restores the board of two move numbers earlier exactly.
#include <map>

#include "games/triangle/layout.h"
#include "games/triangle/play.h"
#include "tests/fuzz/fuzz.h"

namespace {

using namespace tessaro::triangle;

void checkStep(tessaro::fuzz::Context& ctx, std::map<int, TriangleBoard>& before, TriangleGame& last,
               Step step, const TriangleGame& g) {
    const Totals t = totals(g.board);
    ctx.check(t.blue + t.red <= g.board.cellCount(), "totals exceed the cell count");
    TriangleBoard recount = g.board;
    recomputeAll(recount);
    ctx.check(recount == g.board, "territory does not follow the stones");
    switch (step) {
    case Step::Start:
        before.clear();
        break;
    case Step::Placement: {
        ctx.check(g.moveNumber == last.moveNumber + 1 && !g.moves.empty(), "placement without a new move");
        if (g.moves.empty()) break;
        const Cell c = decodeCell(g.moves.back());
        const int mover = playerToMove(last);
        ctx.check(isLegal(last.board, mover, c), "a stone on a cell that was not legal for its side");
        ctx.check(g.board.at(c) == ownStone(mover), "the placed stone is missing");
        break;
    }
    case Step::Pass:
        ctx.check(g.board == last.board && g.moveNumber == last.moveNumber + 1, "a pass changed the board");
        break;
    case Step::TakeBack: {
        ctx.check(g.moveNumber == last.moveNumber - 2, "a take-back did not go back two moves");
        const auto it = before.find(g.moveNumber);
        ctx.check(it != before.end() && it->second == g.board, "a take-back did not restore the board");
        break;
    }
    case Step::End:
        break;
    }
    before[g.moveNumber] = g.board;
    last = g;
}

void playOnce(tessaro::fuzz::Context& ctx) {
    std::map<int, TriangleBoard> before;  // the board at the start of each move number
    TriangleGame last;
    bool onBoard = false;
    // The reference points of the mover's legal cells, so that random play fills boards.
    ctx.suggestClicks = [&] {
        std::vector<tessaro::Point> clicks;
        if (!onBoard) return clicks;
        const int k = sizeChoice(last.board.rows);
        for (const Cell c : boardCells(last.board.rows))
            if (isLegal(last.board, playerToMove(last), c)) clicks.push_back(referencePoint(k, c));
        return clicks;
    };
    tessaro::playTriangleWar([&](Step step, const TriangleGame& g) {
        checkStep(ctx, before, last, step, g);
        onBoard = step != Step::End;
    });
}

}  // namespace

TESSARO_FUZZ_TARGET(triangle, "triangle", playOnce);
