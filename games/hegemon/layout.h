#pragma once
// Where Central Plain Hegemon's screens put the map of powers and states, the table, the
// armies and their boxes, and what a click on them means. The hit tests are pure: the game
// as it stands and a click in, the click's meaning out; no drawing and no input.
#include <optional>

#include "games/hegemon/rules.h"
#include "shell/shell.h"

namespace tessaro::hegemon {

struct PowerArea {
    Rect outline;
    Point name;      // pixel, 2 x 2
    Point prestige;  // text cell of the "####" field
    // Where a translated name is centred: the region, in the north and south only the part
    // left of the prestige, which it keeps a cell clear of.
    Rect nameBox;
};
constexpr PowerArea kPowerAreas[kPowers + 1] = {
    {},
    {{360, 36, 584, 81}, {450, 42}, {62, 3}, {360, 36, 488, 81}},
    {{584, 81, 632, 333}, {592, 176}, {74, 13}, {584, 81, 632, 333}},
    {{360, 333, 584, 378}, {450, 339}, {62, 20}, {360, 333, 488, 378}},
    {{312, 81, 360, 333}, {320, 176}, {40, 13}, {312, 81, 360, 333}},
};

struct StateArea {
    Rect outline;
    Point name;  // text cell
};
constexpr StateArea kStateAreas[10] = {
    {},
    {{360, 81, 456, 189}, {50, 7}},   {{360, 189, 424, 333}, {48, 14}}, {{424, 261, 528, 333}, {58, 16}},
    {{456, 117, 552, 189}, {62, 8}},  {{504, 189, 584, 261}, {67, 12}}, {{528, 261, 584, 333}, {68, 16}},
    {{552, 81, 584, 189}, {70, 7}},   {{488, 81, 552, 117}, {64, 5}},   {{456, 81, 488, 117}, {58, 5}},
};
constexpr Point kCourtName{57, 12};
constexpr Point kCourtCentre{465, 225};
constexpr int kCourtRadius = 20;

// The three boxes of the game-type and rounds screens. Clicks are taken over the boxes and
// the gaps between them, borders included, the gaps split at y 216 and 270.
constexpr Rect kOptionBoxes[3] = {{220, 170, 420, 208}, {220, 224, 420, 262}, {220, 278, 420, 316}};
constexpr Rect kOptionBand{220, 170, 420, 316};
constexpr int kOptionSplits[2] = {216, 270};
// The text rows of their labels.
constexpr int kOptionLabelRows[3] = {10, 13, 16};

// The title's own area, as a box that is never drawn: English keeps to it by the box label
// rule, narrower where the name is longer.
constexpr LabelledBox kTitle{{206, 32, 433, 71}, {208, 34}, N_("中 原 の 覇 者"), 2, 2, kRed};

// The strength screen's twelve values in two rows of six (12..7 above, 6..1 below), on a
// panel cleared for every army.
constexpr Rect kValuePanel{170, 128, 586, 206};
constexpr Rect valueBox(int c, int r) { return {170 + 70 * c, 128 + 40 * r, 236 + 70 * c, 166 + 40 * r}; }
// Where value v's number is drawn in it, at 4 x 2: a one-digit number 16 pixels further right.
constexpr Point valueLabel(int c, int r, int v) { return {138 + 70 * c + (v < 10 ? 16 : 0), 130 + 40 * r}; }
// A value answers over its box's width, side borders included; the rows split at y 168, so
// the gap under the top row (y 167) belongs to it, and the bottom row's bottom border
// (y 206) to neither.
constexpr Rect kValueBand{170, 128, 586, 205};
constexpr int kBottomValuesFrom = 168;
constexpr Point kStrengthPromptAt{23, 3};
constexpr int kStrengthPromptBlanks = 56;
// Army k's line on the strength screen, its strength from column 11; the budget line, whose
// remainder is printed again after every choice, 28 cells on.
constexpr int armyLine(int k) { return 2 * k + 2; }
constexpr int kStrengthColumn = 11;
constexpr Point kBudgetLineAt{27, 14}, kRemainingAt{55, 14};

// The person's armies along the bottom: army k's number and strength in text rows 22 and 23
// from column 4k + 2, its box under them while it is offered. A box answers from its left
// border to just before its right one.
constexpr int kArmyRow = 22, kArmyStrengthRow = 23;
constexpr int armyColumn(int k) { return 4 * k + 2; }
constexpr Rect armyBox(int k) { return {32 * k + 10, 393, 32 * k + 38, 431}; }
constexpr Rect armyBand(int k) { return {32 * k + 10, 393, 32 * k + 37, 431}; }
constexpr Point kArmyPromptAt{48, 22};
// What the end screen blanks of the two army rows.
constexpr int kArmyRowBlanks = 79;

// The table of sent strengths: power p's column, place s's row (the names in row 0).
constexpr Point tableCell(int p, int s) { return {7 * p + 3, 2 * s}; }

// The header: a round's announcement, results and messages from x 320, the round counter
// from x 570. Clearing the announcement leaves the counter; the court's loser and the end
// clear the counter too, and the winner's line twice the height from the canvas top.
constexpr Point kMessageAt{320, 9}, kRoundCounterAt{570, 9};
constexpr Rect kHeader{320, 9, 639, 29};
constexpr Rect kAnnouncement{320, 9, 569, 29};
constexpr Rect kWinnerArea{320, 0, 639, 35};

// A region's colour, inside its outline.
constexpr Rect inset(const Rect& r) { return {r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1}; }

// The replay question at the foot of the board: its boxes drawn by hand, their interiors
// starting a pixel lower than a click box's. Clicks are taken over both boxes and the gap
// between them, borders included, split at x 470.
constexpr ReplayQuestion kReplay{.question = {60, 392},
                                 .yes = {{340, 387, 460, 431}, {352, 392}, N_("ＹＥＳ"), 2, 2},
                                 .no = {{480, 387, 600, 431}, {508, 392}, N_("ＮＯ"), 2, 2},
                                 .yesBand = {340, 387, 469, 431},
                                 .noBand = {470, 387, 600, 431},
                                 .text = N_("ＲＥＰＬＡＹ ?"),
                                 .scale = 2,
                                 .colour = kWhite,
                                 .interiorTop = 2};


// ---- What a click means ---------------------------------------------------------------

// Nullopt for a click that hits nothing. The game-type and rounds screens: the option 1-3, top to bottom.
std::optional<int> optionChosenAt(Click click);
// The strength screen: the value 1-12 the click picks, when `range` allows it.
std::optional<int> strengthChosenAt(StrengthRange range, Click click);
// The army 秦 sends: one offered for this round's dispute.
std::optional<int> armyChosenAt(const HegemonGame& g, Click click);
}  // namespace tessaro::hegemon
