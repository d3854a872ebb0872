/*
 * Gives the computer powers their character and picks their armies. Before round one each draws a
 * dispatch style and, where budgets are divided, a spending profile; profile 0 leaves the
 * strengths untouched, so the basic ones must already be set. For each dispute, style, place and
 * random draws then yield a wanted army number, and a search finds an available army near it.
 */
#include "games/hegemon/computer.h"

#include <algorithm>
#include <cassert>

#include "screen/numbers/numbers.h"

namespace tessaro::hegemon {

namespace {

int draw(Random& rng, int n) { return static_cast<int>(intPart(rng.fraction() * n)); }

// Style 0, five draws in twenty, is not a fixed habit: chooseArmy then draws a new style from 1 to
// 5 for every dispatch.
int styleFor(int r) {
    if (r >= 15) return 0;
    if (r >= 10) return 1;
    if (r >= 6) return 2;
    if (r >= 3) return 3;
    if (r >= 1) return 4;
    return 5;
}

int profileFor(int r) {
    if (r >= 17) return 1;
    if (r >= 13) return 2;
    if (r >= 9) return 3;
    if (r >= 5) return 4;
    return 0;
}

bool usable(const GreatPower& gp, int k) { return gp.available[k] == 1 && gp.strength[k] > 0; }

}  // namespace

void drawDispatchStyles(HegemonGame& g, Random& rng) {
    for (int p = 1; p <= kComputerPowers; ++p) g.powers[p].dispatchStyle = styleFor(draw(rng, 20));
}

std::array<int, kArmies + 1> profileStrengths(int profile) {
    std::array<int, kArmies + 1> s{};
    if (profile == 0) {
        for (int k = 1; k <= kArmies; ++k) s[k] = 11 - k;
        return s;
    }
    int left = strengthBudget(kFullRounds);
    s[1] = profile <= 2 ? 12 : 11;
    s[2] = profile == 1 ? 11 : profile == 4 ? 9 : 10;
    left -= s[1] + s[2];
    // Each army gets one less than the one before until the budget runs short. With 55, profile 1
    // gives 12, 11, 10, 9, 8, then the remaining 5, then zeros.
    for (int k = 3; k <= kArmies; ++k) {
        if (left < 3) s[k] = left;
        else if (s[k - 1] - 1 <= left) s[k] = s[k - 1] - 1;
        else if (profile == 1 || left <= 4) s[k] = left;
        else s[k] = left - profile;
        left -= s[k];
    }
    return s;
}

void assignComputerStrengths(HegemonGame& g, Random& rng) {
    // The profiles spend the budget of a ten-round game.
    assert(g.rounds == kFullRounds);
    for (int p = 1; p <= kComputerPowers; ++p) {
        const int profile = profileFor(draw(rng, 20));
        if (profile == 0) continue;  // keeps the basic strengths
        g.powers[p].strength = profileStrengths(profile);
    }
}

int chooseArmy(const HegemonGame& g, int power, int s, [[maybe_unused]] int t, Random& rng) {
    assert(power >= 1 && power <= kPowers && s >= 1 && s <= kPlaces);
    assert(t >= 1 && t <= g.rounds && hasArmyLeft(g, power, t) && "only a power with an army left chooses");
    const GreatPower& gp = g.powers[power];
    const int rounds = g.rounds;
    const int d = gp.dispatchStyle != 0 ? gp.dispatchStyle : draw(rng, 5) + 1;
    // Low numbers are the strong armies, so valuable states draw them: s 1, d 2, a draw of 1 and
    // ten rounds give army 2.
    int c = s == kCourt ? d + draw(rng, 4) : s + d - draw(rng, 3) + rounds - 10;
    c = std::clamp(c, 1, rounds);
    if (c == 1 && gp.available[1] == 1) return 1;
    if (c == rounds) {
        // The weakest army goes whatever its strength; when it is gone, look downwards.
        if (gp.available[rounds] == 1) return rounds;
    } else {
        // Weaker armies are tried before stronger ones, skipping those of strength 0.
        for (int k = c; k <= rounds; ++k)
            if (usable(gp, k)) return k;
    }
    for (int k = c - 1; k >= 1; --k)
        if (usable(gp, k)) return k;
    return kArmies;  // not reached for a power with an army left
}

}  // namespace tessaro::hegemon
