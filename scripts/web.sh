#!/usr/bin/env bash
# Sets up, builds the page and serves it on the loopback address, printing its address;
# Ctrl+C ends the server.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/setup.sh"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" --target web -j"$(nproc)"
exec node "$top/web/serve.mjs" "$top/build/page"
