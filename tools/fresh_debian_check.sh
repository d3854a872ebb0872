#!/usr/bin/env bash
# Runs on a brand-new minimal Debian bookworm (debootstrap's minbase with only git, g++,
# cmake and make added), made for this run in a chroot and removed after it:
#   tools/fresh_debian_check.sh [--keep]             the README's test command
#                                                    (scripts/test.sh) on a clone of HEAD,
#                                                    then scripts/play.sh up to the window
#   tools/fresh_debian_check.sh [--keep] --deb FILE  apt-get install of the package, then
#                                                    tessaro --version: the machine has none
#                                                    of the build dependencies
# --keep leaves the root's folder for a look (nothing mounted, nothing running in it).
#
# It needs root, debootstrap, 4 GB free and a Debian mirror, which it takes from this
# machine's apt sources; without one of them it says in one line why it was skipped and
# exits 77.
# Everything mounted for the root lives in a mount namespace of its own, and everything
# started there in a PID namespace of its own, so an interruption leaves neither behind.
# Downloaded packages are kept in /var/cache/tessaro-fresh-debian for the next run: the
# root still starts with nothing installed, so a missing install step still fails.
set -euo pipefail

PATH="$PATH:/usr/sbin:/sbin"  # debootstrap, chroot and unshare live there
say() { echo "fresh_debian_check: $*"; }
skip() { say "skipped: $*"; exit 77; }
usage() { echo "usage: $0 [--keep] [--deb FILE.deb]" >&2; exit 2; }

deb= keep=
while [ $# -gt 0 ]; do
  case "$1" in
    --deb) [ -f "${2:-}" ] || usage; deb="$(realpath "$2")"; shift 2 ;;
    --keep) keep=1; shift ;;
    *) usage ;;
  esac
done
top="$(cd "$(dirname "$0")/.." && pwd)"
suite=bookworm

[ -z "${TESSARO_IN_FRESH_ROOT:-}" ] || skip "already running inside a fresh root"
[ "$(id -u)" -eq 0 ] || skip "it needs root (debootstrap, mount and chroot)"
command -v debootstrap >/dev/null || skip "debootstrap is not installed (scripts/setup.sh installs it)"
command -v unshare >/dev/null || skip "unshare is not installed (Debian package util-linux)"
# What the root needs of the kernel, tried once in namespaces like its own: a container may
# allow the namespaces and still refuse a new /proc, sysfs or devpts in them.
unshare --mount --propagation private --pid --fork --net sh -c '
  d="$(mktemp -d)" && trap "rmdir \"\$d\"" EXIT &&
  mount -t proc proc "$d" && umount "$d" &&
  mount -t sysfs -o ro sysfs "$d" && umount "$d" &&
  mount -t devpts -o newinstance,ptmxmode=0666 devpts "$d" && umount "$d" &&
  mount -t tmpfs -o mode=755,nosuid dev "$d" && umount "$d"' 2>/dev/null ||
  skip "this machine does not allow new mount, PID and network namespaces with their own /proc, /sys and /dev/pts"

# The archive URIs of this machine's apt sources (one-line .list files and deb822 .sources
# files), those that list $suite itself first; the first that serves $suite is the mirror.
apt_sources() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -e 's/#.*//' -e 's/\[[^]]*\]//' "$f" | awk '$1 == "deb" { print $3, $2 }'
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'function flush() {
           if (types ~ /(^| )deb( |$)/ && tolower(enabled) != "no")
             for (i = 1; i <= nu; i++) for (j = 1; j <= ns; j++) print suites[j], uris[i]
           types = ""; enabled = ""; nu = 0; ns = 0
         }
         /^[ \t]*#/ { next }
         /^[ \t]*$/ { flush(); next }
         /^[^ \t]/ {
           key = tolower($1); sub(/:$/, "", key); $1 = ""
           if (key == "types") types = $0
           else if (key == "enabled") enabled = $2
           else if (key == "uris") nu = split($0, uris, " ")
           else if (key == "suites") ns = split($0, suites, " ")
         }
         END { flush() }' "$f"
  done
}
find_mirror() {
  local uri
  for uri in $(apt_sources | awk -v s="$suite" '$1 !~ /security|updates|backports/ { print ($1 == s ? 0 : 1), $2 }' |
               sort -s -k1,1 | awk '!seen[$2]++ { print $2 }'); do
    case "$uri" in http://* | https://*) ;; *) continue ;; esac
    uri="${uri%/}"
    if wget -q -T 20 -t 2 -O /dev/null "$uri/dists/$suite/Release"; then
      echo "$uri"
      return 0
    fi
  done
  return 1
}
command -v wget >/dev/null || skip "wget is not installed (debootstrap needs it)"
mirror="$(find_mirror)" || skip "no Debian mirror in this machine's apt sources answers for $suite"

if [ -z "$deb" ]; then
  commit="$(git -C "$top" rev-parse HEAD)"
  [ -z "$(git -C "$top" status --porcelain --untracked-files=no)" ] ||
    say "note: testing commit ${commit:0:12}; changes not committed are not part of it"
fi

cache=/var/cache/tessaro-fresh-debian
root= inner=
# A root with everything installed and both builds takes about 2.2 GB.
free_mb=$(df -Pm "${TMPDIR:-/var/tmp}" | awk 'NR == 2 { print $4 }')
[ "${free_mb:-0}" -ge 4096 ] || skip "only ${free_mb:-0} MB free in ${TMPDIR:-/var/tmp}; a fresh root needs about 4 GB"

# The packages apt downloaded in the root go to the cache, and the cache's into the next
# root, linked where they share a file system; each root has its own apt archive, so runs at
# the same time do not wait for each other's apt lock.
link_debs() {  # FROM TO: each .deb of FROM that TO lacks, linked or else copied
  local deb
  [ -d "$1" ] && [ -d "$2" ] || return 0
  for deb in "$1"/*.deb; do
    [ -f "$deb" ] && [ ! -e "$2/${deb##*/}" ] || continue
    ln "$deb" "$2/" 2>/dev/null || cp "$deb" "$2/" || return 0
  done
}
keep_downloads() { link_debs "$root/var/cache/apt/archives" "$cache/apt"; }
seed_downloads() { link_debs "$cache/apt" "$root/var/cache/apt/archives"; }

# The namespaces end with their first process, which unshare's --kill-child kills when
# unshare dies (unshare itself ignores TERM); the kernel then ends everything in them and
# drops their mounts. What is left to do here is the root's folder; it is removed
# only when nothing is mounted below it, and never across into another file system.
cleanup() {
  local status=$? pid left
  trap - EXIT INT TERM HUP
  if [ -n "$inner" ] && kill -0 "$inner" 2>/dev/null; then
    kill -KILL "$inner" 2>/dev/null || true
    wait "$inner" 2>/dev/null || true
  fi
  for pid in $(ls /proc | grep -E '^[0-9]+$'); do  # anything still rooted there
    [ "$(readlink "/proc/$pid/root" 2>/dev/null)" = "$root" ] && kill -KILL "$pid" 2>/dev/null || true
  done
  keep_downloads
  left="$(awk -v r="$root" '$5 == r || index($5, r "/") == 1 { print $5 }' /proc/self/mountinfo | sort -r)"
  for m in $left; do umount -l "$m" 2>/dev/null || true; done
  if [ -n "$keep" ]; then
    say "the root is kept in $root"
  elif awk -v r="$root" '$5 == r || index($5, r "/") == 1 { found = 1 } END { exit !found }' /proc/self/mountinfo; then
    say "something is still mounted below $root; it is left there" >&2
  else
    rm -rf --one-file-system "$root"
  fi
  exit "$status"
}

root="$(mktemp -d "${TMPDIR:-/var/tmp}/tessaro-fresh-root.XXXXXX")"
log="$root.log"
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# Runs "$@" in new mount and PID namespaces, its output to the log; a failure shows the
# log's last lines. With --offline, in a network namespace too, with loopback only: X
# servers there are then apart from this machine's, whose abstract sockets they would
# otherwise share, so a test's client could reach another X server of the same number.
in_namespaces() {
  local what="$1" status=0 net=()
  shift
  if [ "$1" = --offline ]; then
    shift
    net=(--net bash -c 'ip link set lo up 2>/dev/null || true; exec "$@"' offline)
  fi
  echo "=== $what" >>"$log"
  unshare --mount --propagation private --pid --fork --kill-child "${net[@]}" "$@" >>"$log" 2>&1 </dev/null &
  inner=$!
  wait "$inner" || status=$?
  inner=
  if [ "$status" -ne 0 ]; then
    say "$what failed (status $status); the last lines of $log:" >&2
    tail -n 40 "$log" >&2
    exit 1
  fi
}

mkdir -p "$cache/debootstrap" "$cache/apt"

include=git,g++,cmake,make
case "$mirror" in https://*) include="$include,ca-certificates" ;; esac  # apt needs them there
say "a new $suite root in $root (log: $log)"
start=$(date +%s)
in_namespaces "debootstrap" flock "$cache/debootstrap.lock" debootstrap --variant=minbase \
  --include="$include" --cache-dir="$cache/debootstrap" "$suite" "$root" "$mirror"
made=$(date +%s)
seed_downloads

# What a machine has: /proc of its own processes, /sys, a few device nodes, ptys and /dev/shm.
cat >"$root/tmp/enter.sh" <<'EOF'
set -eu
root="$1"
shift
mount -t proc proc "$root/proc"
mount -t sysfs -o ro sysfs "$root/sys"
mount -t tmpfs -o mode=755,nosuid dev "$root/dev"
for d in null zero full random urandom tty; do
  touch "$root/dev/$d"
  mount --bind "/dev/$d" "$root/dev/$d"
done
mkdir "$root/dev/pts" "$root/dev/shm"
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
ln -s pts/ptmx "$root/dev/ptmx"
mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
ln -s /proc/self/fd "$root/dev/fd"
exec chroot "$root" /usr/bin/env -i HOME=/root TESSARO_IN_FRESH_ROOT=1 \
  PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games:/usr/local/sbin:/usr/sbin:/sbin \
  "$@"
EOF
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The certificate authorities an administrator added to this machine (a network that
# inspects TLS has its own): the set-up's downloads from the npm registry pass through the
# same network, and a brand-new machine there would be given them too. They are not a
# package the set-up could forget.
if compgen -G "/usr/local/share/ca-certificates/*.crt" >/dev/null; then
  mkdir -p "$root/usr/local/share/ca-certificates"
  cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
fi

if [ -n "$deb" ]; then
  cp "$deb" "$root/root/"
  in_namespaces "installing $(basename "$deb")" bash "$root/tmp/enter.sh" "$root" /bin/bash -c "
    apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends /root/$(basename "$deb") &&
    command -v tessaro && tessaro --version"
  say "the package installed and ran on a new $suite root: $(tail -n 1 "$log")"
  [ -n "$keep" ] || rm -f "$log"
  exit 0
fi

git clone -q --no-hardlinks --no-checkout "$top" "$root/root/tessaro"
git -C "$root/root/tessaro" checkout -q --detach "$commit"
# The set-up is the part of the test command that needs the mirror; the test command itself
# then runs offline (its set-up finds nothing missing).
in_namespaces "the set-up" bash "$root/tmp/enter.sh" "$root" /bin/bash -c '
  if command -v update-ca-certificates >/dev/null; then update-ca-certificates >/dev/null; fi
  cd /root/tessaro && scripts/setup.sh'
set_up=$(date +%s)
in_namespaces "the test command" --offline bash "$root/tmp/enter.sh" "$root" \
  /bin/bash -c 'cd /root/tessaro && CI=true scripts/test.sh'
tested=$(date +%s)
# The other command of the README, with no display: it gets as far as the program saying so.
in_namespaces "scripts/play.sh" --offline bash "$root/tmp/enter.sh" "$root" /bin/bash -c '
  cd /root/tessaro && scripts/play.sh 2>&1 | tee /tmp/play.log
  grep -q "^tessaro: cannot open the display: DISPLAY is not set" /tmp/play.log'
end=$(date +%s)
grep -E '^[0-9]+% tests passed' "$log" | sed 's/^/fresh_debian_check: /'
say "passed on a new $suite root in $((end - start)) s: debootstrap $((made - start)) s, the set-up $((set_up - made)) s, the test command $((tested - set_up)) s, scripts/play.sh $((end - tested)) s"
[ -n "$keep" ] || rm -f "$log"  # a failure's log stays, and so does one asked for
