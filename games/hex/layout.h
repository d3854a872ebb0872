#pragma once
// Where Hex War's screens put the board of lands, the legends, the player panel and their
// boxes, the option screens' boxes, and what a click on them means. The hit tests are
// pure: the game as it stands and a click in, the click's meaning out; no drawing and no
// input.
#include <array>
#include <optional>

#include "games/hex/rules.h"
#include "shell/shell.h"

namespace tessaro::hex {

// ---- The option screens -----------------------------------------------------------------

// The players screen: the box for i players and where its number is drawn, and the band
// that takes clicks, wider than the boxes: 46 pixels a number from x 205, cut to 210-430
// and to the boxes' height.
constexpr Rect playersBox(int i) { return {46 * i + 118, 96, 46 * i + 154, 122}; }
constexpr Point playersLabel(int i) { return {46 * i + 114, 100}; }
constexpr Rect kPlayersBand{210, 96, 430, 122};
// Cleared once a number is chosen: the hint below the boxes and "Click Left Button".
constexpr Rect kPlayersHint{180, 135, 600, 190};

// The boxes for the victory condition 6 + i and the event frequency i, in rows of 11 and
// 17, and where their numbers are drawn. Clicks count strictly inside a box's sides, in a
// row band of y (below) that reaches above and below its boxes, within the grid's bounds.
constexpr Rect victoryBox(int i) {
    const int x = 46 * (i % 11) + 75, y = 46 * (i / 11) + 202;
    return {x, y, x + 44, y + 36};
}
constexpr Point victoryLabel(int i) {
    const Rect box = victoryBox(i);
    return {box.x1 - 10 + (6 + i < 10 ? 9 : 0), box.y1 + 10};
}
constexpr Rect frequencyBox(int i) {
    const int x = 36 * (i % 17) + 16, y = 36 * (i / 17) + 202;
    return {x, y, x + 30, y + 24};
}
constexpr Point frequencyLabel(int i) {
    const Rect box = frequencyBox(i);
    return {box.x1 + (i < 10 ? 4 : i == 100 ? -4 : 0), box.y1 + 3};
}
constexpr Rect kVictoryGrid{75, 202, 579, 422};
constexpr int kVictoryBandTop = 197;  // row k: y 197 + 46k to 242 + 46k
constexpr Rect kFrequencyGrid{16, 202, 622, 406};
constexpr int kFrequencyBandTop = 196;  // row k: y 196 + 36k to 231 + 36k

// Cleared below the players boxes: by the options screen, the whole width to the bottom,
// since a grid of values reaches y 422; by a grid and by the players' questions, only where
// the options boxes (down to y 384) or the optional rules' question stood, to 390 and 385.
constexpr Rect kOptionsArea{10, 162, 635, 430};
constexpr Rect kGridArea{120, 162, 600, 390};
constexpr Rect kPersonsArea{120, 162, 600, 385};

// Player i's question: YES and NO, and the row of both, cleared once answered.
constexpr LabelledBox personYes(int i) {
    return {{230, 174 + 36 * i, 298, 204 + 36 * i}, {240, 180 + 36 * i}, N_("ＹＥＳ")};
}
constexpr LabelledBox personNo(int i) {
    return {{372, 174 + 36 * i, 440, 204 + 36 * i}, {390, 180 + 36 * i}, N_("ＮＯ")};
}
constexpr Rect personRow(int i) { return {230, 174 + 36 * i, 440, 204 + 36 * i}; }

// What the optional rules screen changes, one box each.
enum Change { kNone, kVictory, kRebellion, kTax, kEarthquake, kDone };
constexpr std::array<LabelledBox, 5> kChangeBoxes{{
    {{240, 210, 356, 240}, {266, 216}, N_("勝利条件")},
    {{240, 246, 356, 276}, {250, 252}, N_("反乱イベント")},
    {{240, 282, 356, 312}, {250, 288}, N_("納税イベント")},
    {{240, 318, 356, 348}, {250, 324}, N_("地震イベント")},
    {{240, 354, 356, 384}, {266, 360}, N_("変更終了")},
}};

// The current values sit at (50, 12) to (50, 18); the longest is "現在は発生頻度 100 %".
constexpr int kValueCol = 50, kValueWidth = 24;

// ---- The board ----------------------------------------------------------------------------

// The flat-topped hexagon of a land whose column starts at x (32c) and whose centre is at
// height y, corners from the left one clockwise.
constexpr std::array<Point, 6> hexagon(int x, int y) {
    return {{{x - 5, y}, {x + 6, y - 18}, {x + 27, y - 18}, {x + 38, y}, {x + 27, y + 18}, {x + 6, y + 18}}};
}
// Where a land's type colour is flood-filled from, inside its outline.
inline Point fillPoint(LandRef land) { return {32 * land.col + 18, centreY(land)}; }
// The text cell of a land's letter.
inline Point letterCell(LandRef land) { return {4 * land.col + 2, centreY(land) / 18}; }

// Where the "※" goes on the land: (32c + 5, Y - 16).
inline Point markAt(LandRef land) { return {32 * land.col + 5, centreY(land) - 16}; }
// The box a "※" drawn at `at` takes, which the marks over it fill first.
constexpr Rect markBox(Point at) { return {at.x, at.y, at.x + 16, at.y + 18}; }
// An owned land's mark and a base: the owner's disc of radius 10 on the mark.
inline Point ownerDiscAt(LandRef land) { return {32 * land.col + 13, centreY(land) - 6}; }
constexpr int kOwnerDiscRadius = 10;

// The "※" on corner k during base selection (one pixel lower than on other lands), and
// the area a click takes it in, strictly inside.
constexpr std::array<Point, kCorners + 1> kCornerMarks{{{0, 0}, {197, 3}, {357, 93}, {357, 273}, {197, 363}, {37, 273}, {37, 93}}};
constexpr std::array<Rect, kCorners + 1> kCornerHits{{
    {0, 0, 0, 0},
    {193, 0, 224, 36},
    {353, 90, 384, 126},
    {353, 270, 384, 306},
    {193, 360, 224, 396},
    {33, 270, 64, 306},
    {33, 90, 64, 126},
}};

// ---- The game screen's right-hand side ------------------------------------------------------

// The header: the colour box of the player whose turn it is, and the turn line beside it.
constexpr Rect kHeaderStrip{370, 0, 635, 20};
// What the end of the players' turns clears of it: five pixels short on the right and two
// below, where nothing is ever drawn, so it clears the same.
constexpr Rect kHeaderStripAfterTurns{370, 0, 630, 18};
constexpr Rect kPlayerColourBox{370, 0, 410, 16};
// Below the header: the purchase prompt and "ＰＡＳＳ".
constexpr Rect kMessagePanel{400, 20, 635, 160};
// The rebellion's small box in the colour of the land type, just before its line of text.
constexpr Rect kRebelTypeBox{390, 58, 410, 72};
// Cleared after the rebellion and after the earthquake, from further left than the box.
constexpr Rect kEventBoxArea{370, 54, 410, 72};
// The base prompt's lines and the price legend's colour boxes, both gone once the bases
// are taken.
constexpr Rect kBasePanel{430, 90, 600, 431};
// The base prompt's two lines of text cells, blanked with it.
constexpr int kBasePromptRow = 1, kBasePromptCol = 35, kBasePromptCells = 44;
constexpr int kBaseHintRow = 3, kBaseHintCol = 45, kBaseHintCells = 34;
// The price legend: type t's colour box and its price and rent at (58, 8 + 2t).
constexpr Rect priceLegendBox(int t) { return {430, 142 + 36 * t, 600, 164 + 36 * t}; }
constexpr int kPriceCol = 58;
constexpr int priceRow(int t) { return 8 + 2 * t; }
// The rent phase blanks the legend's prices and rents, up to the panel's right edge.
constexpr int kPriceCells = 21;
// The bottom legend's colour boxes, under the prices and rents of the bottom lines.
constexpr Rect bottomLegendBox(int t) { return {48 * t + 19, 397, 48 * t + 67, 430}; }
// Player p's colour box on the player panel, under the number at (57, 2p + 9), and the
// status line: assets from column 64, lands from column 73.
constexpr Rect playerPanelBox(int p) { return {434, 155 + 36 * p, 490, 181 + 36 * p}; }
constexpr int playerRow(int p) { return 2 * p + 9; }
constexpr int kPlayerNumberCol = 57, kAssetsCol = 64, kLandsCol = 73;
// The text lines of the events and the rent: 30 cells from (49, row).
constexpr int kEventCol = 49, kEventWidth = 30;

// The purchase prompt's box for buying nothing more this turn.
constexpr LabelledBox kNoPurchase{{470, 120, 570, 150}, {480, 126}, N_("購入しない")};
// The end screen's question; it takes clicks strictly between the boxes' sides, over their
// whole height, borders included.
constexpr LabelledBox kReplayYesBox{{450, 118, 522, 146}, {462, 123}, N_("ＹＥＳ")};
constexpr LabelledBox kReplayNoBox{{540, 118, 615, 146}, {560, 123}, N_("ＮＯ")};
constexpr ReplayQuestion kReplay{{460, 85}, kReplayYesBox, kReplayNoBox, betweenSides(kReplayYesBox.box, 118, 146),
                                 betweenSides(kReplayNoBox.box, 118, 146)};

// ---- What a click means ---------------------------------------------------------------------

// The option screens: what a click chooses, 0 or nothing for a click on no box.
int playersHit(Click c);                   // 2-6, or 0
Change changeAt(Click c);                  // kNone for no box
int victoryHit(Click c);                   // 6-60, or 0
std::optional<int> frequencyHit(Click c);  // 0-100

// Corner k's hit area.
bool cornerHit(int k, Click c);
// The land a purchase click selects by its column band and row band, or nothing.
std::optional<LandRef> landAt(Click c);

// Base selection: a free corner.
std::optional<int> baseAt(const HexGame& g, Click c);
// The purchase prompt of player p: a land p can buy, or no land for "購入しない".
struct PurchaseChoice {
    std::optional<LandRef> land;
    bool operator==(const PurchaseChoice&) const = default;
};
std::optional<PurchaseChoice> purchaseAt(const HexGame& g, int p, Click c);

}  // namespace tessaro::hex
