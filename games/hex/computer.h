#pragma once
// The computer player: a base by the cheapness of a corner's three neighbours, and on its
// turn either the cheapest reachable land or, while it has lands to spare and nobody is
// near the victory condition, only the dearest one, saving when it cannot afford that.
#include <array>
#include <optional>
#include <utility>

#include "games/hex/rules.h"
#include "screen/numbers/random.h"

namespace tessaro::hex {

// A corner's preference: smaller is better, compared first by `first`, then by `second`.
using BaseKey = std::pair<int, int>;
// From the types of a corner's three neighbours, in any order.
BaseKey baseKey(std::array<int, 3> neighbourTypes);
// The types of corner k's three neighbours, sorted.
std::array<int, 3> cornerNeighbourTypes(const HexBoard& b, int k);

// The free corner with the smallest key, the lower number on equal keys. No random draw.
int chooseBase(const HexGame& g, int p);

// Whether the next decision of p invests (r1 then r2 are drawn by the caller).
bool investmentMode(const HexGame& g, int p, int r1, int r2);

// p's next purchase, or nothing to stop; called only when p can buy something.
std::optional<LandRef> decidePurchase(const HexGame& g, int p, Random& rng);

}  // namespace tessaro::hex
