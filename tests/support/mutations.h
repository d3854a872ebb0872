#pragma once
// Damaged copies of a catalogue's bytes, for the fuzz tests of the reader and of the
// screens drawn from what it accepts: cut at every length class, header fields and string
// descriptors set to extremes, bytes flipped (most often in the header and the tables,
// where a flip changes what is read where), bytes dropped or doubled.
#include <cstdint>
#include <functional>
#include <random>
#include <string>

namespace tessaro::testing {

inline std::uint32_t getWord(const std::string& b, std::size_t at) {
    std::uint32_t w = 0;
    for (int i = 3; i >= 0; --i) w = w << 8 | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return w;
}

// `b` with the little-endian word at `at` set to `value`.
inline std::string setWord(std::string b, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
    return b;
}

// Calls `use(what, bytes)` for each damaged copy of the little-endian catalogue `good`.
inline void forEachMutation(const std::string& good, std::uint32_t seed,
                            const std::function<void(const std::string&, const std::string&)>& use) {
    std::mt19937 rng(seed);
    const auto size = static_cast<std::uint32_t>(good.size());
    const std::uint32_t count = getWord(good, 8), originals = getWord(good, 12), translations = getWord(good, 16);
    const std::uint32_t tablesEnd = std::max(originals, translations) + 8 * count;
    const std::uint32_t extremes[] = {0, 1, 4, 27, 28, 0x7fffffff, 0x80000000, 0xfffffff0, 0xffffffff,
                                      size - 1, size, size + 1, size / 2};
    const auto below = [&](std::uint32_t n) { return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(rng); };

    // Cut: every length up to the end of the header and a little past, then every
    // boundary of the layout and a spread of lengths between.
    for (std::uint32_t n = 0; n <= 40; ++n) use("cut to " + std::to_string(n), good.substr(0, n));
    for (std::uint32_t n : {originals + 8 * count - 1, originals + 8 * count, translations + 8 * count - 1,
                            translations + 8 * count, tablesEnd + 1, size / 2, size - 2, size - 1})
        use("cut to " + std::to_string(n), good.substr(0, n));
    for (std::uint32_t n = 41; n < size; n = n * 5 / 4 + 1) use("cut to " + std::to_string(n), good.substr(0, n));

    // Header fields and string descriptors at extremes.
    for (std::uint32_t field = 0; field < 28; field += 4)
        for (std::uint32_t v : extremes)
            use("header word " + std::to_string(field) + " = " + std::to_string(v), setWord(good, field, v));
    for (int i = 0; i < 400; ++i) {
        const std::uint32_t at = (below(2) ? originals : translations) + 8 * below(count) + 4 * below(2);
        const std::uint32_t v = below(3) ? extremes[below(std::size(extremes))] : getWord(good, at) + below(5) - 2;
        use("descriptor at " + std::to_string(at) + " = " + std::to_string(v), setWord(good, at, v));
    }

    // Flipped bytes: one to four, in the header and tables or anywhere.
    for (int i = 0; i < 3000; ++i) {
        std::string b = good;
        std::string what = "flipped";
        const int flips = 1 + static_cast<int>(below(4));
        for (int k = 0; k < flips; ++k) {
            const std::uint32_t at = below(2) ? below(tablesEnd) : below(size);
            const auto mask = static_cast<unsigned char>(below(2) ? 1u << below(8) : 1 + below(255));
            b[at] = static_cast<char>(static_cast<unsigned char>(b[at]) ^ mask);
            what += " " + std::to_string(at);
        }
        use(what, b);
    }

    // A byte dropped or doubled: everything after it moves.
    for (int i = 0; i < 100; ++i) {
        std::string b = good;
        const std::uint32_t at = below(size);
        if (i % 2) b.erase(at, 1);
        else b.insert(at, 1, b[at]);
        use(std::string(i % 2 ? "dropped " : "doubled ") + std::to_string(at), b);
    }
}

}  // namespace tessaro::testing
