#pragma once
// Where Pentagon War's screens put their boxes, panels and prompt, the bands its hit tests
// take clicks in where these differ from the boxes drawn, and what a person's click (or,
// on the F10 screen, key) means on each question. The play code draws a question, waits
// for a click, asks here what it means and carries that out; nullopt means the click hits
// nothing there and is ignored. The map's regions are in map.h.
#include <optional>
#include <string_view>

#include "games/pentagon/rules.h"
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

// The message time's and the player count's numbers, in their boxes.
constexpr Point messageTimeLabel(int i) { return {46 * i + 91, 100}; }
constexpr Point playerCountLabel(int n) { return {64 * n + 74, 100}; }
// Cleared for the player count: the message time's question and boxes; and once a count
// is chosen, the hint and "Click Left Button" below its boxes.
constexpr Rect kPlayerCountScreen{90, 70, 600, 200};
constexpr Rect kPlayerCountHint{180, 135, 600, 200};

// Player i's YES and NO boxes, one row further down for each player, and the row cleared
// once the question is answered: the boxes and "Click Left Button" below them.
constexpr Rect personYesRect(int i) { return {230, 174 + 36 * i, 298, 204 + 36 * i}; }
constexpr Rect personNoRect(int i) { return {372, 174 + 36 * i, 440, 204 + 36 * i}; }
constexpr LabelledBox personYes(int i) { return {personYesRect(i), {240, 180 + 36 * i}, N_("ＹＥＳ")}; }
constexpr LabelledBox personNo(int i) { return {personNoRect(i), {390, 180 + 36 * i}, N_("ＮＯ")}; }
constexpr Rect personRow(int i) { return {230, 174 + 36 * i, 600, 240 + 36 * i}; }

// --- The map screen's right-hand side ---

// The prompt: row 2 from column 53 to the end of the row.
constexpr int kPromptCol = 53, kPromptRow = 2, kPromptCells = 27;
// The phase's name on the left of row 2.
constexpr int kPhaseCol = 3, kPhaseRow = 2;

// The player whose turn it is: a box in its colour and its name beside it.
constexpr Rect kHeaderColourBox{360, 1, 390, 18};
// The player table: player p's line on text row 2p + 13, from column 65, beside a box in
// its colour; the region count and the soldiers total from column 69.
constexpr int playerTableRow(int p) { return 2 * p + 13; }
constexpr int kTableCol = 65, kTableCountsCol = 69;
constexpr Rect tableColourBox(int p) { return {490, 234 + 36 * p, 556, 251 + 36 * p}; }

// The base question's two lines are drawn from x 480, left of every box.
constexpr Rect kBasePanel{480, 90, 630, 140};

// The movement phase's boxes. Their hit bands reach left of the boxes to x 500 (x > 499),
// over the map's right margin.
constexpr Rect kMoveEndRect{518, 91, 602, 127};
constexpr Rect kUndoRect{518, 156, 602, 182};
constexpr Rect kMoveEndBand{499, 91, 602, 127};
constexpr Rect kUndoBand{499, 156, 602, 182};
constexpr Rect kBackRect{484, 96, 620, 122};  // back to the source question
constexpr LabelledBox kMoveEndBox{kMoveEndRect, {530, 100}, N_("移動終了")};
constexpr LabelledBox kUndoBox{kUndoRect, {530, 160}, N_("やり直し")};
constexpr LabelledBox kBackBox{kBackRect, {488, 100}, N_("移動元選択に戻る")};

// Cleared before each source and target question: the movement boxes and the keypad.
// It stops at x 630, the hiring's panel below goes on to 638; every box drawn there ends
// by x 620, so either clears the same.
constexpr Rect kMovePanel{498, 90, 630, 233};
// The hiring's panel: its box and the keypad.
constexpr Rect kHirePanel{498, 90, 638, 233};
constexpr Rect kHireEndRect{510, 101, 614, 137};
constexpr LabelledBox kHireEndBox{kHireEndRect, {530, 110}, N_("雇用終了")};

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
constexpr LabelledBox kPauseBox{kPauseRect, {50, 400}, N_("表示終了")};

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

// --- What a click means on the option screens ---
std::optional<int> messageTimeChoiceAt(Click c);  // 0-9, see MessageTime::fromChoice
std::optional<int> playerCountAt(Click c);        // 2-5
// Player i's question: true for YES (a person), false for NO (the computer).
std::optional<bool> personAt(int i, Click c);

// --- The map ---

// A person's base: any region no player owns yet.
std::optional<int> baseAt(const PentagonGame& g, Click c);

// The source question of player p's move.
struct SourceAction {
    enum Kind { EndMoves, Undo, Source } kind;
    int region = 0;  // Source: one of p's regions, with soldiers
    bool operator==(const SourceAction&) const = default;
};
std::optional<SourceAction> sourceAt(const PentagonGame& g, int p, Click c);

// The target question: back to the source question, or a neighbour of the source.
struct TargetAction {
    enum Kind { Back, Target } kind;
    int region = 0;  // Target: own, neutral or an enemy's
    bool operator==(const TargetAction&) const = default;
};
std::optional<TargetAction> targetAt(int source, Click c);

// The hiring question of player p: the end of hiring, or one of p's regions.
struct HireAction {
    enum Kind { EndHiring, Region } kind;
    int region = 0;
    bool operator==(const HireAction&) const = default;
};
std::optional<HireAction> hireAt(const PentagonGame& g, int p, Click c);

// The dismissal question of player p: one of p's regions.
std::optional<int> dismissAt(const PentagonGame& g, int p, Click c);

// The keypad, asking for a number from 1 to `most` (0 cancels). Off the keypad's area the
// movement and the hiring ask again, the dismissal goes back to its region question.
struct CountAction {
    enum Kind { OffKeypad, NoDigit, Cancel, TooMany, Count } kind;
    int count = 0;  // Count: 1 to most
    bool operator==(const CountAction&) const = default;
};
CountAction countAt(int most, Click c);
// What ends a wait on the keypad: a count or Cancel, and a click off it where
// `offKeypadCounts`; nothing for the rest, which ask again.
std::optional<CountAction> keypadAnswerAt(int most, bool offKeypadCounts, Click c);

// --- The F10 screen ---

// Its first question: "1"-"5" switch that player between person and computer, "9" asks
// for the message time; any other key asks again.
struct ChangeAction {
    enum Kind { SwitchPlayer, MessageTime } kind;
    int player = 0;  // SwitchPlayer: 1-5
};
std::optional<ChangeAction> changeKey(std::string_view key);
// Its message time question: "0"-"9", as on the option screen; any other key waits on.
std::optional<int> messageTimeKey(std::string_view key);

}  // namespace tessaro::pentagon
