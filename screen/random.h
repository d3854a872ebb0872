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
    void seed_(std::uint64_t n) { state_ = n * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull; }
    std::uint64_t state_ = 0;
    std::deque<double> scripted_;
};

}  // namespace tessaro
