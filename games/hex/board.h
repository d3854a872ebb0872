#pragma once
// What the game screen draws of a Hex War game: the lands, their marks and letters, and the
// player panel's status lines.
#include <string_view>

#include "games/hex/rules.h"

namespace tessaro::hex {

// The letter of letter numbers 1-9, "Ａ" to "Ｉ" in the language in use.
std::string_view letterText(int letter);

void drawLand(const HexBoard& b, LandRef land);
void drawBoard(const HexBoard& b);
void printLetter(const HexBoard& b, LandRef land, int textColour);

void drawPurchasableMark(LandRef land);
// On every neutral land, not only on those that were marked.
void erasePurchasableMarks(const HexBoard& b);
void drawOwnedMark(const HexBoard& b, LandRef land);
void drawBaseMark(const HexBoard& b, LandRef land);
void drawBackToNeutral(const HexBoard& b, LandRef land);

// Player p's assets and lands on the player panel.
void printStatusLine(const HexGame& g, int p);
// Only the assets, as the events and the rent print them.
void printAssets(const HexGame& g, int p);
// Only the lands, as a rebellion prints them.
void printLands(const HexGame& g, int p);

}  // namespace tessaro::hex
