/*
 * Makes the computer player's two choices, a base corner and the next purchase, from the board as
 * it stands. chooseBase ranks each free corner by a key built from its neighbours' types.
 * decidePurchase yields at most one land per call, and investmentMode settles whether it takes the
 * cheapest land p can buy or holds out for the dearest one beside its own.
 */
#include "games/hex/computer.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "screen/numbers/numbers.h"

namespace tessaro::hex {

namespace {

int randomWhole(Random& rng, int n) { return static_cast<int>(intPart(rng.fraction() * n)); }

// One candidate is taken as it is; among several, one draw picks uniformly.
LandRef pick(const std::vector<LandRef>& candidates, Random& rng) {
    if (candidates.size() == 1) return candidates.front();
    return candidates[static_cast<std::size_t>(randomWhole(rng, static_cast<int>(candidates.size())))];
}

std::vector<LandRef> purchasableAtPrice(const HexGame& g, int p, int price) {
    std::vector<LandRef> out;
    for (LandRef l : allLands())
        if (purchasable(g, l, p) && landPrice(g.board.at(l).type) == price) out.push_back(l);
    return out;
}

}  // namespace

// Sorted first, so the order of the neighbours does not matter. Types 1, 1, 5 give {0, 5}; 1, 4, 6
// give {1, 4}; 2, 5, 7 give {2, 5}; and 3, 3, 4 give {3, 10}.
BaseKey baseKey(std::array<int, 3> a) {
    std::sort(a.begin(), a.end());
    if (a[0] == 1 && a[1] == 1) return {0, a[2]};
    if (a[0] == 1) return {1, a[1]};
    if (a[0] == 2 && a[1] <= 6) return {2, a[1]};
    return {3, a[0] + a[1] + a[2]};
}

std::array<int, 3> cornerNeighbourTypes(const HexBoard& b, int k) {
    std::array<int, 3> types{};
    int i = 0;
    for (LandRef n : neighbours(corner(k))) types[i++] = b.at(n).type;
    std::sort(types.begin(), types.end());
    return types;
}

int chooseBase(const HexGame& g, [[maybe_unused]] int p) {
    assert(p >= 1 && p <= g.playerCount);
    assert(freeCorners(g) > 0);
    int best = 0;
    BaseKey bestKey{};
    for (int k = 1; k <= kCorners; ++k) {
        if (!cornerFree(g, k)) continue;
        const BaseKey key = baseKey(cornerNeighbourTypes(g.board, k));
        if (best == 0 || key < bestKey) {
            best = k;
            bestKey = key;
        }
    }
    return best;
}

// With victory at 46, r1 = 4 and r2 = 2, p invests from 7 to 41 lands, as long as every player, p
// included, still lacks at least 3.
bool investmentMode(const HexGame& g, int p, int r1, int r2) {
    const int lands = g.players[p].lands;
    if (!(lands > 2 + r1 && lands < g.victory - r2 - 2)) return false;
    for (int q = 1; q <= g.playerCount; ++q)
        if (g.victory - g.players[q].lands < 3) return false;
    return true;
}

std::optional<LandRef> decidePurchase(const HexGame& g, int p, Random& rng) {
    assert(p >= 1 && p <= g.playerCount);
    assert(anyPurchasable(g, p));
    const int r1 = randomWhole(rng, 5);
    const int r2 = randomWhole(rng, 3);
    const Money assets = g.players[p].assets;
    if (!investmentMode(g, p, r1, r2)) {
        int lowest = 0;
        for (LandRef l : allLands())
            if (purchasable(g, l, p)) {
                const int price = landPrice(g.board.at(l).type);
                if (lowest == 0 || price < lowest) lowest = price;
            }
        if (lowest == 0) return std::nullopt;
        return pick(purchasableAtPrice(g, p, lowest), rng);
    }
    // Ownership and adjacency alone count here, not p's assets, so the purchasable list below may
    // come out empty and p then saves.
    int dearest = 0;
    for (LandRef l : allLands())
        if (g.board.at(l).owner == 0 && adjacentToPlayer(g.board, l, p))
            dearest = std::max(dearest, landPrice(g.board.at(l).type));
    // Assets of 200 against a dearest land of 300 stop here on a draw above 0.4; from 500 assets
    // on, this line never stops the turn.
    if (!(assets > dearest) && rng.fraction() * 500 > static_cast<double>(assets)) return std::nullopt;
    const std::vector<LandRef> candidates = purchasableAtPrice(g, p, dearest);
    if (candidates.empty()) return std::nullopt;
    return pick(candidates, rng);
}

}  // namespace tessaro::hex
