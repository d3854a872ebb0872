#pragma once
// Where Exclusive Sales' screens put their boxes, the map of states and the side panel, and
// what a click on them means. The hit tests are pure: the game as it stands and a click in,
// the click's meaning out; no drawing and no input.
#include <optional>

#include "games/sales/rules.h"
#include "shell/shell.h"

namespace tessaro::sales {

// ---- The title and the option screens ---------------------------------------------------

constexpr LabelledBox kStartBox{{200, 160, 440, 210}, {240, 167}, N_("GAME START"), 2, 2};
constexpr LabelledBox kRulesBox{{200, 260, 440, 310}, {240, 267}, N_("ルール説明"), 2, 2};
// The title takes clicks over both boxes and the gap between them, which is split at y 235.
constexpr Rect kTitleBand{kStartBox.box.x1, kStartBox.box.y1, kRulesBox.box.x2, kRulesBox.box.y2};
constexpr int kTitleSplitY = 235;

// The rules screen's pictures: the at-risk mark in its line, and under the last line's
// words offices of size 1, 2 and 3 and a monopoly.
constexpr Point kRulesMarkAt{200, 278};
constexpr Rect kRulesOffices[] = {{70, 328, 90, 348}, {210, 318, 250, 358}, {350, 308, 410, 368}};
constexpr Point kRulesMonopolyAt{520, 338};
constexpr int kRulesMonopolyRadius = 7;

// The selector, 100 pixels left of the other games'.
constexpr auto kSetupBoxes = whoPlaysFirstBoxes(-100);

constexpr LabelledBox kPowerYes{{390, 150, 510, 200}, {402, 156}, N_("ＹＥＳ"), 2, 2};
constexpr LabelledBox kPowerNo{{390, 230, 510, 280}, {418, 236}, N_("ＮＯ"), 2, 2};
// Like the title, the question takes clicks over both boxes and the gap, split at y 215.
constexpr Rect kPowerBand{kPowerYes.box.x1, kPowerYes.box.y1, kPowerNo.box.x2, kPowerNo.box.y2};
constexpr int kPowerSplitY = 215;

// Box i (1-9) of the strength and rounds columns; clicks count on its border too.
constexpr Rect strengthBox(int i) { return {452, 49 + 36 * i, 552, 77 + 36 * i}; }
constexpr Rect roundsBox(int i) { return {180, 49 + 36 * i, 275, 77 + 36 * i}; }

// ---- The map ----------------------------------------------------------------------------

// State (x, y) has its origin at pixel (64x, 72y); the grid's lines run at x = 64i + 8 and
// y = 72i - 1, from (8, 1) to (392, 431).
constexpr int kStateWidth = 64, kStateHeight = 72;
constexpr int kGridLeft = 8, kGridTop = 1, kGridRight = 392, kGridBottom = 431;
// Clicks count inside the grid's left, top and right lines, and on its bottom line, the
// canvas's last row.
constexpr Rect kMapBand{kGridLeft + 1, kGridTop + 1, kGridRight - 1, kGridBottom};

constexpr Point stateOrigin(int x, int y) { return {kStateWidth * x, kStateHeight * y}; }
constexpr Rect offset(const Rect& r, Point o) { return {r.x1 + o.x, r.y1 + o.y, r.x2 + o.x, r.y2 + o.y}; }

// How a state is drawn, from its origin, on the map and in the rules' picture. The area of
// its picture, cleared on every redraw, between its grid lines and above its name.
constexpr Rect kStateArea{10, 2, 70, 54};
// An office of size 1, 2 or 3, a filled box about the centre; size 3 leaves the area's
// outermost columns black.
constexpr Rect kOfficeBoxes[] = {{31, 20, 49, 36}, {21, 11, 59, 45}, {11, 2, 69, 54}};
// The centre of a monopoly's ring and of the at-risk mark, a ring around it.
constexpr Point kStateCentre{40, 28};
constexpr int kMonopolyRadius = 3, kMarkRadius = 5;
// BLUE's offices and monopolies in cyan, RED's in magenta.
constexpr int stateColour(int code) { return code % 2 == 1 ? kCyan : kMagenta; }
// A state's name: at most seven cells, centred under the state in its bottom text row.
constexpr int kStateNameCells = 7;

// ---- The side panel ---------------------------------------------------------------------

// By text cells: the round and the rounds to play on row 0; each side's square,
// "Comp."/"Man  " and count on row 2p + 1; the mover's square and its words on row 8; a
// computer's or the winner's "Level" on row 10.
constexpr Point kRoundAt{67, 0}, kLastRoundAt{71, 0};
constexpr int kPlayerSquareCol = 54, kPlayerKindCol = 58, kCountCol = 68;
constexpr int playerRow(int p) { return 2 * p + 1; }
constexpr Point kTurnSquareAt{52, 8}, kTurnWordsAt{56, 8};
constexpr Point kResultAt{55, 8};  // the end screen's result, over the turn line
constexpr Point kLevelAt{55, 10};
// A click on the map blanks the turn line and the "Level" line from this column on: the
// whole panel right of the sides' squares.
constexpr int kTurnLinesCol = 51, kTurnLinesCells = 27;
// What blanks the "Level" line: from its first column at the end of the game, and from one
// column further left for a person's prompt, which shows the same.
constexpr int kLevelLineCells = 20;

// A person's prompt, two lines of scaled text; kPromptArea holds both.
constexpr Point kPromptLine1{440, 206}, kPromptLine2{440, 238};
constexpr Rect kPromptArea{440, 200, 630, 260};

// The replay question, printed on the text layer above its two boxes, which take clicks on
// their borders too.
constexpr LabelledBox kReplayYesBox{{470, 276, 574, 316}, {498, 287}, N_("ＹＥＳ")};
constexpr LabelledBox kReplayNoBox{{470, 336, 574, 376}, {506, 347}, N_("ＮＯ")};
constexpr ReplayQuestion kReplay{.question = {58, 13},
                                 .yes = kReplayYesBox,
                                 .no = kReplayNoBox,
                                 .yesBand = kReplayYesBox.box,
                                 .noBand = kReplayNoBox.box,
                                 .text = N_("ＲＥＰＬＡＹ ?"),
                                 .colour = kTextWhite,
                                 .onTextLayer = true};

// ---- What a click means -----------------------------------------------------------------

// Nullopt for a click the screen ignores.
enum class TitleChoice { Start, Rules };
std::optional<TitleChoice> titleHit(Click c);
std::optional<PlayerSetup> setupHit(Click c);
// The handicap of the strength box hit: 0 for the box labelled 9, 8 for the one labelled 1.
std::optional<int> strengthHit(Click c);
// The rounds to play of the box hit: 5, 9, ..., 37.
std::optional<int> roundsHit(Click c);
// Whether the powers are to be shown.
std::optional<bool> powerHit(Click c);
// A state on the map on p's turn, and whether p may play there; a closed one only has the
// prompt drawn again.
struct MapClick {
    Position state;
    bool legal = false;
    bool operator==(const MapClick&) const = default;
};
std::optional<MapClick> mapHit(const SalesGame& g, int p, Click c);

}  // namespace tessaro::sales
