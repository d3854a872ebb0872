/*
 * Translates clicks into board, point entry and handicap actions by testing them against the
 * layout's rectangles, returning nullopt for a click that means nothing.
 */
#include "games/square/layout.h"

namespace tessaro::square {

std::optional<BoardAction> boardActionAt(const SquareGame& g, Click c) {
    if (kGrid.contains(c.x, c.y)) {
        // The right and bottom grid lines give a column or row of 6: off the board.
        const int col = (c.x - kGridLeft) / kSquareWidth + 1, row = (c.y - kGridTop) / kSquareHeight + 1;
        if (onBoard(row, col) && squareOpen(g, g.currentPlayer, row, col))
            return BoardAction{BoardAction::Kind::Square, row, col};
        return std::nullopt;
    }
    if (g.moveNumber >= 3 && kTakeBack.box.strictlyContains(c.x, c.y))
        return BoardAction{BoardAction::Kind::TakeBack};
    return std::nullopt;
}

std::optional<EntryAction> entryActionAt(Click c) {
    if (!kEntryBand.contains(c.x, c.y)) return std::nullopt;
    if (kBackBand.strictlyContains(c.x, c.y)) return EntryAction{EntryAction::Kind::Back};
    if (kPlusTenBand.strictlyContains(c.x, c.y)) return EntryAction{EntryAction::Kind::PlusTen};
    // Boxes in a column overlap by two pixels, and the lower digit wins: y 145 in the left column
    // is 0, not 1.
    for (int i = 0; i < 10; ++i)
        if (digitBox(i).strictlyContains(c.x, c.y)) return EntryAction{EntryAction::Kind::Digit, i};
    return std::nullopt;
}

std::optional<int> handicapValueAt(Click c) {
    if (!kHandicapBand.contains(c.x, c.y)) return std::nullopt;
    // Columns are 60 pixels wide: x 200, y 250 gives 90 + 3 + 11 = 104.
    return 90 + (c.x - 17) / 60 + (c.y > 234 ? 11 : 0);
}

}  // namespace tessaro::square
