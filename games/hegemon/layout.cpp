/*
 * Turns a click into an option, a strength or an army by testing it against the layout's
 * rectangles, giving nullopt when it hits nothing selectable.
 */
#include "games/hegemon/layout.h"

namespace tessaro::hegemon {

std::optional<int> optionChosenAt(Click click) {
    if (!kOptionBand.contains(click.x, click.y)) return std::nullopt;
    return click.y < kOptionSplits[0] ? 1 : click.y < kOptionSplits[1] ? 2 : 3;
}

std::optional<int> strengthChosenAt(StrengthRange range, Click click) {
    if (!kValueBand.contains(click.x, click.y)) return std::nullopt;
    const bool bottom = click.y >= kBottomValuesFrom;
    for (int c = 0; c < 6; ++c) {
        // Both rows share their columns, so row 0's box serves for either: x 320, y 180 is column
        // 2 below, value 4.
        const Rect box = valueBox(c, 0);
        if (click.x < box.x1 || click.x > box.x2) continue;
        const int v = bottom ? 6 - c : 12 - c;
        if (range.allows(v)) return v;
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<int> armyChosenAt(const HegemonGame& g, Click click) {
    for (int k = 1; k <= kArmies; ++k) {
        if (!armyBand(k).contains(click.x, click.y)) continue;
        if (offered(g, k)) return k;
        // The bands don't overlap, so no later army could match.
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace tessaro::hegemon
