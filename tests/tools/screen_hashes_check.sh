#!/bin/sh
# The screen hashes show that a change of the code's shape changed no screen only if one
# build prints the same figures every time, for every language it has and every kind of
# game, and --lang and --only pick from the same figures.
#   screen_hashes_check.sh TOOL LANGUAGE...
set -eu
tool=$1
shift
a=$("$tool" --games 2 --steps 3000)
b=$("$tool" --games 2 --steps 3000)
[ "$a" = "$b" ] || { echo "two runs of the same build printed different figures"; exit 1; }
for lang in "$@"; do
  for kind in hex pentagon square triangle noangle sales hegemon program; do
    echo "$a" | grep -qE "^$lang +$kind +[0-9a-f]{16} +2 games" || { echo "no figure for $lang $kind:"; echo "$a"; exit 1; }
  done
done
echo "$a" | grep -qE '^all +[0-9a-f]{16}$' || { echo "no figure for all of them"; exit 1; }
[ "$("$tool" --games 2 --steps 3000 --lang en --only square | head -1)" = "$(echo "$a" | grep -E '^en +square ')" ] ||
  { echo "--lang and --only changed a game's figure"; exit 1; }
