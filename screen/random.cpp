/*
 * Hands out queued fractions first, and otherwise steps a 64-bit state and mixes it into a new
 * one.
 */
#include "screen/random.h"

namespace tessaro {

double Random::fraction() {
    // A scripted fraction leaves state_ alone, so the seeded sequence later resumes where it
    // stopped.
    if (!scripted_.empty()) {
        double f = scripted_.front();
        scripted_.pop_front();
        return f;
    }
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;  // 53 random bits: [0,1)
}

}  // namespace tessaro
