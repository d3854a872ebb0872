#pragma once
// Golden dumps of the text layer: a screen's texts and colours compared with a file under
// tests/golden/. Run a test with TESSARO_UPDATE_GOLDEN=1 to rewrite its files when a
// change of layout is intended, then review the diff.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "screen/canvas/canvas.h"

namespace tessaro::testing {

inline void expectTextGolden(const Canvas& cv, const std::string& name) {
    const std::string path = std::string(TESSARO_SOURCE_DIR) + "/tests/golden/" + name + ".txt";
    const std::string actual = textDump(cv);
    if (const char* update = std::getenv("TESSARO_UPDATE_GOLDEN"); update && *update == '1') {
        std::ofstream(path) << actual;
        return;
    }
    std::ifstream in(path);
    ASSERT_TRUE(in) << "no golden file " << path << " (run with TESSARO_UPDATE_GOLDEN=1 to write it)";
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(actual, expected.str()) << "text layer differs from " << path;
}

}  // namespace tessaro::testing
