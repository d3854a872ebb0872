#pragma once
// Where Pentagon War's screens put their boxes, panels and prompt, and the bands its hit
// tests take clicks in where these differ from the boxes drawn. The labels of the boxes
// stay with the code that draws them.
#include "shell/shell.h"

namespace tessaro::pentagon {

// --- The option screens ---

// The message time's boxes 0-9. A click counts anywhere from box 0's left side to box 9's
// right, borders and gaps included, for box (x - 90) / 46: so x 132-135 is box 0 and
// 136-140 already box 1.
constexpr Rect messageTimeRect(int i) { return {46 * i + 95, 96, 46 * i + 131, 122}; }
constexpr Rect kMessageTimeBand{95, 96, 545, 122};

// The player count's boxes 2-5. A click counts from the "2" box's left side, borders and
// gaps included, for count (x - 192) / 64 + 2, so a gap goes to the box on its left; none
// counts right of the "5" box (x 448 on).
constexpr Rect playerCountRect(int n) { return {64 * n + 78, 96, 64 * n + 114, 122}; }
constexpr Rect kPlayerCountBand{206, 96, 447, 122};

// Player i's YES and NO boxes, one row further down for each player.
constexpr Rect personYesRect(int i) { return {230, 174 + 36 * i, 298, 204 + 36 * i}; }
constexpr Rect personNoRect(int i) { return {372, 174 + 36 * i, 440, 204 + 36 * i}; }

// --- The map screen's right-hand side ---

// The prompt: row 2 from column 53 to the end of the row.
constexpr int kPromptCol = 53, kPromptRow = 2, kPromptCells = 27;
// The phase's name on the left of row 2.
constexpr int kPhaseCol = 3, kPhaseRow = 2;

// The player table: player p's line on text row 2p + 13, from column 65; the region
// count and the soldiers total from column 69.
constexpr int playerTableRow(int p) { return 2 * p + 13; }
constexpr int kTableCol = 65, kTableCountsCol = 69;

// The base question's two lines are drawn from x 480, left of every box.
constexpr Rect kBasePanel{480, 90, 630, 140};

// The movement phase's boxes. Their hit bands reach left of the boxes to x 500 (x > 499),
// over the map's right margin.
constexpr Rect kMoveEndRect{518, 91, 602, 127};
constexpr Rect kUndoRect{518, 156, 602, 182};
constexpr Rect kMoveEndBand{499, 91, 602, 127};
constexpr Rect kUndoBand{499, 156, 602, 182};
constexpr Rect kBackRect{484, 96, 620, 122};  // back to the source question

// Cleared before each source and target question: the movement boxes and the keypad.
// It stops at x 630, the hiring's panel below goes on to 638; every box drawn there ends
// by x 620, so either clears the same.
constexpr Rect kMovePanel{498, 90, 630, 233};
// The hiring's panel: its box and the keypad.
constexpr Rect kHirePanel{498, 90, 638, 233};
constexpr Rect kHireEndRect{510, 101, 614, 137};

// The right-hand side from y 90 down, as a phase leaves it: the row of the back box from
// its left side (x 484), and below it from x 498.
constexpr Rect kBackRow{484, 90, 638, 122};
constexpr Rect kPanelBelow{498, 120, 638, 233};
// The payment clears that row from x 480, 4 pixels further left, where nothing is drawn
// after the bases: both leave the same screen.
constexpr Rect kPaymentRow{480, 96, 638, 122};

// --- The keypad ---

// Digit i's box: 0-4 down the left column, 5-9 down the right one.
constexpr Rect keypadRect(int i) {
    return {510 + 60 * (i / 5), 100 + 26 * (i % 5), 560 + 60 * (i / 5), 124 + 26 * (i % 5)};
}
constexpr Point keypadLabel(int i) { return {512 + 60 * (i / 5), 104 + 26 * (i % 5)}; }
// A click belongs to the keypad from its left side (x 510) to the canvas's right edge, on
// the rows of its boxes, borders included; a digit needs a click strictly inside its box.
constexpr Rect kKeypadArea{510, 100, kCanvasWidth - 1, 228};
// What a dismissal clears after a digit: the keypad with a pixel's margin above and below.
constexpr Rect kKeypadClear{510, 99, 635, 229};

// --- The end of a message and of a game ---

constexpr Rect kPauseRect{45, 396, 119, 422};  // "表示終了"

// The replay question. Its boxes are not click boxes: the grey starts 3 pixels below the
// top. A click counts strictly between their sides, but on their top and bottom borders
// too (y 124-146).
constexpr LabelledBox kReplayYesBox{{470, 124, 542, 146}, {482, 126}, N_("ＹＥＳ")};
constexpr LabelledBox kReplayNoBox{{560, 124, 635, 146}, {580, 126}, N_("ＮＯ")};
constexpr ReplayQuestion kReplay{.question = {460, 85},
                                 .yes = kReplayYesBox,
                                 .no = kReplayNoBox,
                                 .yesBand = betweenSides(kReplayYesBox.box, 124, 146),
                                 .noBand = betweenSides(kReplayNoBox.box, 124, 146),
                                 .interiorTop = 3};

}  // namespace tessaro::pentagon
