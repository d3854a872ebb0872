#pragma once
// Where the desktop's two faces are: asked of fontconfig, which names a font file for any
// family, so a face counts only when it has the characters the games show.
#include <array>
#include <string>

namespace tessaro {

struct FontFile {
    std::string path;
    int index = 0;
};

// The Gothic face's file, then the Mincho's; throws FontError naming the package to
// install when one is missing.
std::array<FontFile, 2> locateFaces();

}  // namespace tessaro
