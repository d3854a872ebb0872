#pragma once
// The two number rules every game shares: INT is the floor, and any real that becomes
// an index, column, colour or count is rounded half away from zero.
#include <cmath>

namespace tessaro {

inline long long intPart(double v) { return static_cast<long long>(std::floor(v)); }

inline long long toWhole(double v) {
    return static_cast<long long>(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5));
}

}  // namespace tessaro
