#pragma once
// Where No-Angle War's screens put the board with its wrapped margins, the right-hand panel
// and their boxes, and what a click on them means. The hit tests are pure: the game as it
// stands and a click in, the click's meaning out; no drawing and no input.
#include <optional>

#include "games/noangle/rules.h"
#include "shell/shell.h"

namespace tessaro::noangle {

// ---- The board ------------------------------------------------------------------------

constexpr int stoneX(int col) { return 32 * col + 56; }
constexpr int stoneY(int row) { return 36 * row + 63; }
constexpr int kStoneRadius = 14;

constexpr Rect cellInterior(int row, int col) { return {32 * col + 41, 36 * row + 46, 32 * col + 71, 36 * row + 80}; }
constexpr Point markAt(int row, int col) { return {32 * col + 49, 36 * row + 54}; }
constexpr Rect markErase(int row, int col) { return {32 * col + 49, 36 * row + 54, 32 * col + 65, 36 * row + 72}; }

// The board proper: grid lines x 72-328, y 81-369.
constexpr int kBoardLeft = 72, kBoardTop = 81, kBoardRight = 328, kBoardBottom = 369;
constexpr int kSquareWidth = 32, kSquareHeight = 36;  // a board cell on the canvas
// Where a click reaches a cell: the top and left grid lines belong to row 1 and column 1,
// the bottom and right ones to no cell (read as cells they would wrap round to row 1 and
// column 1).
constexpr Rect kBoardBand{kBoardLeft, kBoardTop, kBoardRight - 1, kBoardBottom - 1};

// Margin cells are addressed by wrapped-grid index 4-19; the ones next to the board are
// drawn smaller (12 x 13 pitch) than the ones that line up with its rows and columns.
constexpr int marginX(int j) { return j < 8 ? 12 * (j - 7) + 60 : j < 16 ? 32 * (j - 7) + 52 : 12 * (j - 7) + 222; }
constexpr int marginY(int i) { return i < 8 ? 13 * (i - 7) + 68 : i < 16 ? 36 * (i - 7) + 58 : 13 * (i - 7) + 255; }
constexpr bool isCentral(int t) { return t >= 8 && t <= 15; }
constexpr bool isMargin(int i, int j) { return !(isCentral(i) && isCentral(j)); }
constexpr int kMarginFirst = 4, kMarginLast = 19;
constexpr int kMarginFrame = 10;       // a margin cell's frame, from its corner
constexpr int kMarginStoneRadius = 4;  // centred 5 pixels in from the corner

// ---- The right-hand panel -------------------------------------------------------------

// Drawn afresh every turn. The end screen clears it one row lower (to y 343); nothing is
// ever drawn on that row, so the two clear the same picture.
constexpr Rect kTurnPanel{428, 70, 630, 342};
constexpr Rect kEndPanel{428, 70, 630, 343};

// Text cells on the right: the turn number, the turn line (whose turn it is), the counts,
// and the end screen's "ＧＡＭＥ終了" and result.
constexpr Point kTurnNumberAt{55, 1}, kTurnLineAt{53, 3}, kCountsAt{55, 20};
constexpr Point kGameOverAt{55, 4}, kResultAt{55, 7};
// A turn blanks 24 cells of the turn line before it writes it; the end screen blanks 27
// from the same cell; nothing is ever printed in the three more, so both clear the line.
constexpr int kTurnLineBlanks = 24, kEndTurnLineBlanks = 27;
// What a take-back from the end screen blanks of "ＧＡＭＥ終了" and the result line.
constexpr int kEndTextBlanks = 25;
// A person's prompt, two lines of scaled text.
constexpr Point kPromptAt{440, 96}, kPromptClickAt{440, 120};

// ---- The option screens ---------------------------------------------------------------

// The title's own area, as a box that is never drawn: English keeps to it by the box label
// rule, narrower where the name is longer.
constexpr LabelledBox kTitle{{228, 16, 407, 55}, {230, 18}, N_("無 角 大 戦"), 2, 2, kRed};

// The legal-move option, over what the selector leaves below the title.
constexpr Rect kLegalScreen{150, 90, 600, 384};
// TRANSLATORS: the answers to "着手可能個所の表示" (show the legal cells?).
constexpr LabelledBox kLegalOn{{220, 170, 304, 226}, {230, 180}, N_("する"), 2, 2};
constexpr LabelledBox kLegalOff{{360, 179, 428, 217}, {370, 189}, N_("しない")};

// ---- A person's turn and the end screen -----------------------------------------------

constexpr LabelledBox kPassBox{{430, 146, 602, 172}, {500, 150}, N_("パス")};
// TRANSLATORS: the boxes that shift the view of the board one cell up, down, right, left.
constexpr LabelledBox kRotateBoxes[4] = {
    {{490, 186, 542, 242}, {500, 196}, N_("上"), 2, 2},
    {{490, 246, 542, 302}, {500, 256}, N_("下"), 2, 2},
    {{550, 216, 602, 272}, {560, 226}, N_("右"), 2, 2},
    {{430, 216, 482, 272}, {440, 226}, N_("左"), 2, 2},
};
constexpr Direction kRotateDirections[4] = {Direction::Up, Direction::Down, Direction::Right, Direction::Left};
constexpr LabelledBox kTakeBackBox{{430, 316, 602, 342}, {490, 320}, N_("１手戻る")};

// The rows that answer on the right, unlike the rotation boxes, take a click over a span
// of x with both ends included, but only strictly between their box's top and bottom.
constexpr Rect rowBand(const Rect& box, int x1, int x2) { return {x1, box.y1 + 1, x2, box.y2 - 1}; }
// On a turn "パス" and "１手戻る" answer over their boxes' whole width, borders included.
constexpr Rect kPassBand = rowBand(kPassBox.box, 430, 602);
constexpr Rect kTakeBackBand = rowBand(kTakeBackBox.box, 430, 602);
// The end screen's replay question, with "１手戻る" under its boxes. It answers from x 470
// to 602 only: YES and NO to the right of their boxes too, and "１手戻る" not over its left
// part (x 430-469).
constexpr LabelledBox kReplayYesBox{{470, 212, 558, 246}, {490, 220}, N_("ＹＥＳ")};
constexpr LabelledBox kReplayNoBox{{470, 252, 558, 286}, {498, 260}, N_("ＮＯ")};
constexpr ReplayQuestion kReplay{{460, 180}, kReplayYesBox, kReplayNoBox, rowBand(kReplayYesBox.box, 470, 602),
                                 rowBand(kReplayNoBox.box, 470, 602)};
constexpr Rect kEndTakeBackBand = rowBand(kTakeBackBox.box, 470, 602);

// ---- What a click means ---------------------------------------------------------------

// What a person's click on a turn means: the record between the hit test and the rule.
struct Action {
    enum class Kind { Move, Pass, Rotate, TakeBack } kind = Kind::Pass;
    Cell cell{};
    Direction direction = Direction::Up;
    bool operator==(const Action&) const = default;
};
// The action a click makes on a person's turn in `game`, or nullopt when it hits nothing
// (a cell that turns nothing included).
std::optional<Action> actionAt(const NoAngleGame& game, Click click);

// What the end screen's answer means.
enum class EndChoice { TakeBack, Yes, No };
std::optional<EndChoice> endChoiceAt(Click click);

}  // namespace tessaro::noangle
