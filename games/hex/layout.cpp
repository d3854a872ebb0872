/*
 * Turns clicks into choices on the option screens, the base selection and the purchase prompt. The
 * two value grids find a row by division and then test the boxes' sides, so the gaps between
 * columns select nothing. landAt finds both column and row by arithmetic, and purchaseAt accepts
 * its land only when p can buy it.
 */
#include "games/hex/layout.h"

#include <cstdlib>

#include "screen/numbers/numbers.h"

namespace tessaro::hex {

int playersHit(Click c) {
    if (!kPlayersBand.contains(c.x, c.y)) return 0;
    return (c.x - 205) / 46 + 2;
}

Change changeAt(Click c) { return static_cast<Change>(optionHit(kChangeBoxes, c)); }

// A click at (130, 250) falls in row 1 and box 1, giving 11 + 1 + 6 = 18.
int victoryHit(Click c) {
    if (!kVictoryGrid.contains(c.x, c.y)) return 0;
    const int k = (c.y - kVictoryBandTop) / 46;
    for (int j = 0; j < 11; ++j) {
        const Rect box = victoryBox(j);
        if (box.x1 < c.x && c.x < box.x2) return 11 * k + j + 6;
    }
    return 0;
}

std::optional<int> frequencyHit(Click c) {
    if (!kFrequencyGrid.contains(c.x, c.y)) return std::nullopt;
    const int k = (c.y - kFrequencyBandTop) / 36;
    for (int j = 0; j < 17; ++j) {
        const Rect box = frequencyBox(j);
        if (!(box.x1 < c.x && c.x < box.x2)) continue;
        const int v = 17 * k + j;
        // The last row has room for 101, which is no frequency.
        if (v > 100) return std::nullopt;
        return v;
    }
    return std::nullopt;
}

bool cornerHit(int k, Click c) { return kCornerHits[k].strictlyContains(c.x, c.y); }

std::optional<LandRef> landAt(Click c) {
    const int x = c.x, y = c.y;
    // A purchase click counts within these limits only, narrower than the column bands
    // (x 33 to 384) and than the board's drawing (x 27 to 390).
    constexpr Rect kClickLimits{38, 0, 379, 396};
    if (!kClickLimits.contains(x, y)) return std::nullopt;
    const int col = static_cast<int>(intPart((x - 33) / 32.0)) + 1;
    // Each column away from the centre starts 18 pixels lower, half a land's height.
    const int shifted = y - 18 * std::abs(col - kCentreColumn);
    // Just above a column's top, the division below would round towards 0 and select row 1.
    if (shifted < 0) return std::nullopt;
    const int row = shifted / 36 + 1;
    if (row > columnHeight(col)) return std::nullopt;
    return LandRef{col, row};
}

std::optional<int> baseAt(const HexGame& g, Click c) {
    for (int k = 1; k <= kCorners; ++k)
        if (cornerFree(g, k) && cornerHit(k, c)) return k;
    return std::nullopt;
}

std::optional<PurchaseChoice> purchaseAt(const HexGame& g, int p, Click c) {
    if (kNoPurchase.box.strictlyContains(c.x, c.y)) return PurchaseChoice{};
    const std::optional<LandRef> land = landAt(c);
    if (land && purchasable(g, *land, p)) return PurchaseChoice{land};
    return std::nullopt;
}

}  // namespace tessaro::hex
