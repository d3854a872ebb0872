#!/usr/bin/env bash
# Sets up, builds and starts Tessaro.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/setup.sh"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" --target tessaro -j"$(nproc)"
exec "$top/build/tessaro"
