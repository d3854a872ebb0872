/*
 * Each hit test maps a click to its meaning or to nullopt for a miss, testing the outer bounds
 * before it works out a choice or a map state.
 */
#include "games/sales/layout.h"

namespace tessaro::sales {

namespace {

// The box of a column whose bounds, borders included, hold the click: 1-9, or nullopt.
std::optional<int> columnHit(Rect (*box)(int), Click c) {
    for (int i = 1; i <= 9; ++i)
        if (box(i).contains(c.x, c.y)) return i;
    return std::nullopt;
}

}  // namespace

std::optional<TitleChoice> titleHit(Click c) {
    if (!kTitleBand.contains(c.x, c.y)) return std::nullopt;
    return c.y < kTitleSplitY ? TitleChoice::Start : TitleChoice::Rules;
}

std::optional<PlayerSetup> setupHit(Click c) {
    // A result of 0 counts as no box hit, so only nonzero values become a PlayerSetup.
    if (const int box = optionHit(kSetupBoxes, c)) return static_cast<PlayerSetup>(box);
    return std::nullopt;
}

std::optional<int> strengthHit(Click c) {
    if (const auto box = columnHit(strengthBox, c)) return *box - 1;
    return std::nullopt;
}

std::optional<int> roundsHit(Click c) {
    if (const auto box = columnHit(roundsBox, c)) return 4 * *box + 1;
    return std::nullopt;
}

std::optional<bool> powerHit(Click c) {
    if (!kPowerBand.contains(c.x, c.y)) return std::nullopt;
    return c.y < kPowerSplitY;
}

std::optional<MapClick> mapHit(const SalesGame& g, int p, Click c) {
    if (!kMapBand.contains(c.x, c.y)) return std::nullopt;
    // The band keeps x in 9-391 and y in 2-431, so both divisions give 0-5: x = 391 gives 383 / 64
    // = 5, and y = 431 gives 431 / 72 = 5.
    const Position state{(c.x - kGridLeft) / kStateWidth, c.y / kStateHeight};
    return MapClick{state, isLegal(g, p, state.x, state.y)};
}

}  // namespace tessaro::sales
