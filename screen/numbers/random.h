#pragma once
// The program's one random generator (splitmix64), restartable by seed, and able to
// replay a scripted list of fractions so a test can force an exact path.
#include <cstdint>
#include <deque>
#include <vector>

namespace tessaro {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) { seed_(seed); }
    void seed(std::uint64_t n) { seed_(n); }
    // Uniform in [0,1); scripted fractions, when any are queued, come first.
    double fraction();
    void script(std::vector<double> fractions) { scripted_.assign(fractions.begin(), fractions.end()); }
    std::size_t scriptedLeft() const { return scripted_.size(); }

private:
    // The seed goes through the output mix, so nearby seeds start far apart in the
    // sequence rather than one draw from each other.
    void seed_(std::uint64_t n) { state_ = mix(n + 0x2545F4914F6CDD1Dull); }
    static std::uint64_t mix(std::uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t state_ = 0;
    std::deque<double> scripted_;
};

}  // namespace tessaro
