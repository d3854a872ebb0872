/*
 * Tests a click against the boxes in a fixed order; the first match decides, and no match gives
 * nullopt.
 */
#include "games/noangle/layout.h"

namespace tessaro::noangle {

std::optional<Action> actionAt(const NoAngleGame& game, Click click) {
    using Kind = Action::Kind;
    const Board& board = game.board;
    const int x = click.x, y = click.y;
    if (kBoardBand.contains(x, y)) {
        // The band keeps both differences from going negative, so the division rounds down: a
        // click at (110, 160) gives row 3, column 2.
        const Cell cell{(y - kBoardTop) / kSquareHeight + 1, (x - kBoardLeft) / kSquareWidth + 1};
        if (flipCount(board, board.side, cell.row, cell.col) == 0) return std::nullopt;
        return Action{Kind::Move, cell};
    }
    for (int i = 0; i < 4; ++i)
        if (kRotateBoxes[i].box.strictlyContains(x, y)) return Action{Kind::Rotate, {}, kRotateDirections[i]};
    if (canTakeBack(board) && kTakeBackBand.contains(x, y)) return Action{Kind::TakeBack};
    // Passing counts only when the side to move has no cell that turns a stone.
    if (kPassBand.contains(x, y) && !hasMove(board, board.side)) return Action{Kind::Pass};
    return std::nullopt;
}

std::optional<EndChoice> endChoiceAt(Click click) {
    if (kEndTakeBackBand.contains(click.x, click.y)) return EndChoice::TakeBack;
    if (const std::optional<Replay> answer = replayHit(kReplay, click))
        return *answer == Replay::Yes ? EndChoice::Yes : EndChoice::No;
    return std::nullopt;
}

}  // namespace tessaro::noangle
