#pragma once
// Where Square War's screens put the board, the right-hand panel and their boxes, and what
// a click on them means. The hit tests are pure: the game as it stands and a click in,
// the click's meaning out; no drawing and no input.
#include <optional>

#include "games/square/rules.h"
#include "shell/shell.h"

namespace tessaro::square {

// ---- The board ------------------------------------------------------------------------

constexpr int kGridLeft = 34, kGridTop = 57, kSquareWidth = 64, kSquareHeight = 72;
// The grid's outer lines; square (r, c) spans x 34 + 64(c - 1) to 34 + 64c, and so on.
constexpr Rect kGrid{kGridLeft, kGridTop, kGridLeft + kSize * kSquareWidth, kGridTop + kSize * kSquareHeight};

// A small box low in the middle of a square, yellow when the player cannot afford it.
constexpr Rect marker(int row, int col) { return {64 * col + 1, 72 * row + 50, 64 * col + 4, 72 * row + 53}; }
// The holder's colour, above the two influence figures.
constexpr Rect squareFill(int row, int col) {
    return {64 * col - 23, 72 * row - 4, 64 * col + 28, 72 * row + 30};
}

// ---- The right-hand panel -------------------------------------------------------------

// The prompts, the point entry, and at the end the result and the replay question.
constexpr Rect kPanel{410, 40, 630, 340};
// The panel is cleared a few more times, with rectangles a little off kPanel; every one of
// them is followed by kPanel's own clear at the next turn start (or the end screen), so
// the differences never reach the screen:
// as the point entry opens: a pixel wider on the right;
constexpr Rect kEntryOpenClear{410, 40, 631, 340};
// on 戻る: the same, below the top of the heading;
constexpr Rect kEntryBackClear{410, 56, 631, 340};
// after a move: down to the bottom line of the lowest digits;
constexpr Rect kAfterMoveClear{410, 40, 630, 322};
// after a take-back: the same, below the top of the heading.
constexpr Rect kTakeBackClear{410, 48, 630, 322};

// The prompt's two lines of text cells: the least amount and the running total.
constexpr int kPromptCol = 53, kMinimumRow = 4, kTotalRow = 6, kPromptCells = 27;
// Where "ＰＡＳＳ" is printed; nothing blanks that line during a game.
constexpr int kPassRow = 7;
// A person's prompt on the board, two lines of scaled text.
constexpr Point kPromptAt{440, 86}, kPromptClickAt{440, 118};

constexpr LabelledBox kTakeBack{{430, 176, 602, 202}, {490, 180}, N_("１手戻る")};
constexpr LabelledBox kPlusTen{{410, 150, 480, 200}, {421, 157}, "+10", 2, 2};
constexpr LabelledBox kBack{{410, 250, 480, 290}, {429, 261}, N_("戻る")};

// Digits 0-4 run down the left column of the point entry, 5-9 down the right one.
constexpr Rect digitBox(int i) {
    const int x = 490 + 70 * (i / 5), y = 100 + 44 * (i % 5);
    return {x, y, x + 60, y + 46};
}
constexpr Point digitLabel(int i) { return {486 + 70 * (i / 5), 105 + 44 * (i % 5)}; }

// The point entry takes clicks in this band only (the board is out of it: the square
// cannot be changed there). Its lower edge cuts the last pixel row inside digits 4 and 9.
constexpr Rect kEntryBand{410, 100, kCanvasWidth - 1, 320};
// "戻る" and "+10" are hit from their boxes' left border on, a pixel wider than the boxes.
constexpr Rect kBackBand{409, 250, 480, 290};
constexpr Rect kPlusTenBand{409, 150, 480, 200};

// ---- The handicap screen --------------------------------------------------------------

// Cleared before the handicap question (what the selector left below the title), and
// before RED's points, where the question and its boxes stood.
constexpr Rect kHandicapQuestionClear{140, 80, 600, 400};
constexpr Rect kRedPointsClear{120, 162, 600, 300};

// RED's points: 90-99 in the upper row of boxes, 101-110 in the lower one.
constexpr Rect handicapBox(int i, bool lower) {
    const int y = lower ? 246 : 196;
    return {60 * i + 20, y, 60 * i + 74, y + 26};
}
// The lower labels start ten pixels further left: their numbers have three digits.
constexpr Point handicapLabel(int i, bool lower) { return lower ? Point{60 * i + 10, 250} : Point{60 * i + 20, 200}; }
// A click anywhere in this band picks a value, the gaps between the boxes included; the
// rows split at y 234, and right of the last boxes the columns give 100 and 111.
constexpr Rect kHandicapBand{20, 196, 620, 272};

// ---- What a click means ---------------------------------------------------------------

// On the board at the start of a person's turn: a square the player can afford, or the
// take-back box from move 3 on.
struct BoardAction {
    enum class Kind { Square, TakeBack } kind;
    int row = 0, col = 0;  // for Square
    bool operator==(const BoardAction&) const = default;
};
std::optional<BoardAction> boardActionAt(const SquareGame& g, Click c);

// On the point entry: a digit, "+10" or "戻る".
struct EntryAction {
    enum class Kind { Digit, PlusTen, Back } kind;
    int digit = 0;  // for Digit
    bool operator==(const EntryAction&) const = default;
};
std::optional<EntryAction> entryActionAt(Click c);

// RED's points picked on the handicap screen.
std::optional<int> handicapValueAt(Click c);

}  // namespace tessaro::square
