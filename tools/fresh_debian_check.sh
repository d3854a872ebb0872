#!/usr/bin/env bash
# Runs the README's test command as a brand-new Debian machine would: a minimal bookworm
# made with debootstrap, a clone of this repository's HEAD inside it, and .ci/run in a
# chroot. Needs root and debootstrap. Usage: tools/fresh_debian_check.sh [dir]
set -euo pipefail
root="${1:-/tmp/tessaro-fresh-debian}"
top="$(cd "$(dirname "$0")/.." && pwd)"
[ -d "$root/usr" ] || debootstrap --variant=minbase bookworm "$root"
cleanup() { umount "$root/dev/pts" "$root/dev" "$root/proc" 2>/dev/null || true; }
trap cleanup EXIT
mount --bind /proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
cp /etc/resolv.conf "$root/etc/"
rm -rf "$root/root/tessaro"
git clone -q "$top" "$root/root/tessaro"
chroot "$root" /bin/bash -c 'cd /root/tessaro && CI=true bash .ci/run'
