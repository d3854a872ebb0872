#!/usr/bin/env bash
# Sets up, builds and runs every test: unit, headless screen, fuzz, end-to-end and the
# package; then the Release build with Clang and its tests.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/setup.sh"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSARO_WERROR=ON >/dev/null
cmake --build "$top/build" -j"$(nproc)"
(cd "$top/build" && ctest --output-on-failure -j"$(nproc)")

# What a packager builds: Release, with the other compiler. The window and the page were
# checked above; everything else runs again here, the package with what this compiler can
# give it.
cmake -S "$top" -B "$top/build-clang" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release -DTESSARO_WEB=OFF \
  -DTESSARO_WERROR=ON >/dev/null
cmake --build "$top/build-clang" -j"$(nproc)"
cd "$top/build-clang"
ctest --output-on-failure -j"$(nproc)" -E '^e2e[.]'
