#pragma once
// What the game screen draws of a Hex War game: the lands, their marks, the letters, the
// player panel's status lines, and where a click lands on the board.
#include <array>
#include <optional>
#include <string_view>

#include "games/hex/rules.h"
#include "screen/canvas.h"
#include "shell/shell.h"

namespace tessaro::hex::view {

// The purchase prompt's box for buying nothing more this turn.
constexpr LabelledBox kNoPurchase{{470, 120, 570, 150}, {480, 126}, N_("購入しない")};
// The end screen's question; it takes clicks strictly between the boxes' sides, over their
// whole height, borders included.
constexpr LabelledBox kReplayYesBox{{450, 118, 522, 146}, {462, 123}, N_("ＹＥＳ")};
constexpr LabelledBox kReplayNoBox{{540, 118, 615, 146}, {560, 123}, N_("ＮＯ")};
constexpr ReplayQuestion kReplay{{460, 85}, kReplayYesBox, kReplayNoBox, betweenSides(kReplayYesBox.box, 118, 146),
                                 betweenSides(kReplayNoBox.box, 118, 146)};

// The letter of letter numbers 1-9, "Ａ" to "Ｉ" in the language in use.
std::string_view letterText(int letter);

// The flat-topped hexagon of a land whose column starts at x (32c) and whose centre is at
// height y, corners from the left one clockwise.
std::array<Point, 6> hexagon(int x, int y);

void drawLand(const HexBoard& b, LandRef land);
void drawBoard(const HexBoard& b);
void printLetter(const HexBoard& b, LandRef land, int textColour);

// Where the "※" goes on the land: (32c + 5, Y - 16).
Point markAt(LandRef land);
// The box a "※" drawn at `at` takes, which the marks over it fill first.
Rect markBox(Point at);
void drawPurchasableMark(LandRef land);
// On every neutral land, not only on those that were marked.
void erasePurchasableMarks(const HexBoard& b);
void drawOwnedMark(const HexBoard& b, LandRef land);
void drawBaseMark(const HexBoard& b, LandRef land);
void drawBackToNeutral(const HexBoard& b, LandRef land);

// The "※" on corner k during base selection (one pixel lower than on other lands).
Point cornerMarkAt(int k);
// Corner k's hit area, strictly inside.
bool cornerHit(int k, Click c);

// The land a purchase click selects by its column band and row band, or nothing.
std::optional<LandRef> landAt(Click c);

// What a person's clicks mean, from the game as it stands; nothing for a click that is
// ignored.
// Base selection: a free corner.
std::optional<int> baseAt(const HexGame& g, Click c);
// The purchase prompt of player p: a land p can buy, or no land for "購入しない".
struct PurchaseChoice {
    std::optional<LandRef> land;
    bool operator==(const PurchaseChoice&) const = default;
};
std::optional<PurchaseChoice> purchaseAt(const HexGame& g, int p, Click c);

// Player p's assets and lands at (64, 2p + 9).
void printStatusLine(const HexGame& g, int p);
// Only the assets, as the events and the rent print them.
void printAssets(const HexGame& g, int p);
// Only the lands, as a rebellion prints them.
void printLands(const HexGame& g, int p);

}  // namespace tessaro::hex::view
