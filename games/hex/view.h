#pragma once
// What the game screen draws of a Hex War game: the lands, their marks, the letters, the
// player panel's status lines, and where a click lands on the board.
#include <optional>
#include <string_view>

#include "games/hex/rules.h"
#include "screen/canvas.h"

namespace tessaro::hex::view {

// The letter of letter numbers 1-9, "Ａ" to "Ｉ" in the language in use.
std::string_view letterText(int letter);

void drawLand(const HexBoard& b, LandRef land);
void drawBoard(const HexBoard& b);
void printLetter(const HexBoard& b, LandRef land, int textColour);

// Where the "※" goes on the land: (32c + 5, Y - 16).
Point markAt(LandRef land);
void drawPurchasableMark(LandRef land);
// On every neutral land, not only on those that were marked.
void erasePurchasableMarks(const HexBoard& b);
void drawOwnedMark(const HexBoard& b, LandRef land);
void drawBaseMark(const HexBoard& b, LandRef land);
void drawBackToNeutral(const HexBoard& b, LandRef land);

// The "※" on corner k during base selection (one pixel lower than on other lands).
Point cornerMarkAt(int k);
// Corner k's hit area, strictly inside.
bool cornerHit(int k, int x, int y);

// The land a purchase click selects by its column band and row band, or nothing.
std::optional<LandRef> landAt(int x, int y);

// Player p's assets and lands at (64, 2p + 9).
void printStatusLine(const HexGame& g, int p);
// Only the assets, as the events and the rent print them.
void printAssets(const HexGame& g, int p);
void printBlanks(int col, int row, int n);

}  // namespace tessaro::hex::view
