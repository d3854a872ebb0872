#!/usr/bin/env bash
# Installs the Debian packages Tessaro builds, runs and tests with, when any is missing:
# as root directly, otherwise through sudo, otherwise it prints the command to run.
# A package it cannot install is named in one line, and it stops there.
set -euo pipefail

packages=(
  g++ cmake make pkg-config git
  libsdl2-dev libfreetype-dev libfontconfig-dev libpng-dev librsvg2-bin
  fonts-ipafont-gothic fonts-ipafont-mincho
  gettext
  libgtest-dev libgmock-dev libbenchmark-dev
  libx11-dev xvfb xdotool x11-apps python3 python3-xlib openbox dbus-x11
  # Clang's sanitizer runtimes are a package of their own, which clang does not pull in.
  clang libclang-rt-dev
  dpkg-dev file desktop-file-utils appstream groff-base lintian devscripts
  # .ci/run's check on a brand-new Debian root
  debootstrap
  # The page: emscripten compiles it (its acorn comes apart from it), and headless
  # Chromium runs its tests.
  emscripten node-acorn chromium
)
# npm installs the page tests' driver; a Node.js that brings its own npm (one not from
# Debian) must not be swapped for Debian's.
command -v npm >/dev/null 2>&1 || packages+=(npm)

# One dpkg-query for all of them keeps the test command quick when nothing is missing.
# Packages dpkg has never heard of are not printed at all, so they count as missing too.
installed=" $( (dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${packages[@]}" 2>/dev/null || true) |
  awk '$1 == "ii" { printf "%s ", $2 }') "
missing=()
for p in "${packages[@]}"; do
  case "$installed" in *" $p "*) ;; *) missing+=("$p") ;; esac
done
# The page's tests drive Chromium with puppeteer-core, at the version tests/web's lock file
# pins, from the npm registry; nothing to do while what is installed is newer than the lock.
install_page_driver() {
  local dir="$(cd "$(dirname "$0")/.." && pwd)/tests/web"
  [ "$dir/node_modules/.package-lock.json" -nt "$dir/package-lock.json" ] && return 0
  echo "setup: installing the page tests' driver (npm ci in tests/web)"
  if ! (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error); then
    echo "setup: npm could not install tests/web's packages (see its output above)" >&2
    exit 1
  fi
  touch "$dir/node_modules/.package-lock.json"
}

if [ ${#missing[@]} -eq 0 ]; then
  install_page_driver
  exit 0
fi

echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=(env DEBIAN_FRONTEND=noninteractive)
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo DEBIAN_FRONTEND=noninteractive)
else
  echo "setup: these packages are missing; as root, run:" >&2
  echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi

"${as_root[@]}" apt-get update -qq
for p in "${missing[@]}"; do
  candidate="$(apt-cache policy "$p" 2>/dev/null | sed -n 's/^ *Candidate: //p')"
  if [ -z "$candidate" ] || [ "$candidate" = "(none)" ]; then
    echo "setup: cannot install $p: no apt source offers it (see /etc/apt/sources.list and /etc/apt/sources.list.d)" >&2
    exit 1
  fi
done

log="$(mktemp)"
trap 'rm -f "$log"' EXIT
if ! "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}" 2>&1 | tee "$log"; then
  why="$(grep -m1 '^E: ' "$log" || true)"
  echo "setup: apt-get could not install ${missing[*]}: ${why:-see its output above}" >&2
  exit 1
fi
for p in "${missing[@]}"; do
  if [ "$(dpkg-query -W -f='${db:Status-Abbrev}' "$p" 2>/dev/null || true)" != "ii " ]; then
    echo "setup: $p is still not installed after apt-get install" >&2
    exit 1
  fi
done
install_page_driver
