#pragma once
// Writes what a test saw to a PNG under TESSARO_TEST_OUTPUT (ctest sets it to the build's
// test-output folder), so a screen can be looked at.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "screen/picture/png.h"

namespace tessaro::testing {

inline std::filesystem::path outputDir() {
    const char* dir = std::getenv("TESSARO_TEST_OUTPUT");
    std::filesystem::path out = dir && *dir ? dir : "/tmp/tessaro-test-output";
    std::filesystem::create_directories(out);
    return out;
}

inline void saveCanvas(const Canvas& cv, const std::string& name) {
    writePng(cv, GlyphCache::shared(), (outputDir() / (name + ".png")).string());
}

}  // namespace tessaro::testing
