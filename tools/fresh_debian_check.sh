#!/usr/bin/env bash
# Runs on a brand-new minimal Debian bookworm, made with debootstrap, in a chroot:
#   tools/fresh_debian_check.sh [DIR]             the README's test command (.ci/run) on a
#                                                 clone of this repository's HEAD
#   tools/fresh_debian_check.sh --deb FILE [DIR]  apt-get install of the package, then
#                                                 `tessaro --version`: the machine has none of
#                                                 the build dependencies
# Needs root and debootstrap. DIR defaults to /tmp/tessaro-fresh-debian, and with --deb to a
# new folder: a package check needs a machine that never had the package.
set -euo pipefail
deb=
if [ "${1:-}" = --deb ]; then
  [ -f "${2:-}" ] || { echo "usage: $0 --deb FILE.deb [DIR]" >&2; exit 2; }
  deb="$(realpath "$2")"
  shift 2
fi
top="$(cd "$(dirname "$0")/.." && pwd)"
if [ -n "$deb" ]; then
  root="${1:-$(mktemp -d /tmp/tessaro-deb-check.XXXXXX)}"
  [ -d "$root/usr" ] && { echo "$root already holds a system; give a new folder" >&2; exit 2; }
else
  root="${1:-/tmp/tessaro-fresh-debian}"
fi
[ -d "$root/usr" ] || debootstrap --variant=minbase bookworm "$root"
cleanup() { umount "$root/dev/pts" "$root/dev" "$root/proc" 2>/dev/null || true; }
trap cleanup EXIT
mount --bind /proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
cp /etc/resolv.conf "$root/etc/"
if [ -n "$deb" ]; then
  cp "$deb" "$root/root/"
  chroot "$root" /bin/bash -c "apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends /root/$(basename "$deb") &&
    tessaro --version"
  echo "the package installed and ran in $root"
  exit 0
fi
rm -rf "$root/root/tessaro"
git clone -q "$top" "$root/root/tessaro"
chroot "$root" /bin/bash -c 'cd /root/tessaro && CI=true bash .ci/run'
