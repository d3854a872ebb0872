#!/bin/sh
# The folders build on each other one way, screen -> shell -> games -> app, and only the
# SDL backend talks to SDL. Prints every include that breaks that and fails on any.
cd "$(dirname "$0")/.." || exit 2
bad=$(
  grep -rnE '#include *[<"]SDL' app games shell screen | grep -vE '^screen/sdl_(backend|startup)\.'
  grep -rnE '#include *"(shell|games|app)/' screen
  grep -rnE '#include *"(games|app)/' shell
  grep -rnE '#include *"app/' games
  # a game stands on the shell, never on another game
  for dir in games/*/; do
    game=$(basename "$dir")
    grep -rnE '#include *"games/' "$dir" | grep -v "\"games/$game/"
  done
)
[ -z "$bad" ] && exit 0
echo "includes against the layering screen -> shell -> games -> app:"
echo "$bad"
exit 1
