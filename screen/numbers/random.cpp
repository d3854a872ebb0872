/*
 * Turns a stepped 64-bit state, or a queued script, into fractions.
 */
#include "screen/numbers/random.h"

namespace tessaro {

double Random::fraction() {
    if (!scripted_.empty()) {
        // Leaves state_ untouched, so scripted draws do not shift the seeded sequence.
        double f = scripted_.front();
        scripted_.pop_front();
        return f;
    }
    const std::uint64_t z = mix(state_ += 0x9E3779B97F4A7C15ull);
    return static_cast<double>(z >> 11) * 0x1.0p-53;  // 53 random bits: [0,1)
}

}  // namespace tessaro
