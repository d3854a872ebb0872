#!/bin/sh
# The folders build on each other one way, screen -> shell -> games -> app, and only the
# SDL backend talks to SDL. Inside screen/ the same holds for its folders: numbers and
# language stand alone, glyphs draw on the canvas, pictures are made of both, and the
# window backends and the services at the top use them all. No header includes itself
# back through others either. Prints every include that breaks that and fails on any.
cd "$(dirname "$0")/.." || exit 2
# screen/FOLDER may include only screen/ files in these folders (and itself)
below() {
  case $1 in
    numbers|language|canvas) echo "" ;;
    glyphs) echo "canvas" ;;
    picture) echo "canvas glyphs" ;;
  esac
}
bad=$(
  grep -rnE '#include *[<"]SDL' app games shell screen | grep -vE '^screen/window/sdl_(backend|startup)\.'
  grep -rnE '#include *"(shell|games|app)/' screen
  grep -rnE '#include *"(games|app)/' shell
  grep -rnE '#include *"app/' games
  # a game stands on the shell, never on another game
  for dir in games/*/; do
    game=$(basename "$dir")
    grep -rnE '#include *"games/' "$dir" | grep -v "\"games/$game/"
  done
  for folder in numbers language canvas glyphs picture; do
    allowed="$folder $(below $folder)"
    pattern=$(echo $allowed | sed 's/ /|/g')
    grep -rnE '#include *"screen/' "screen/$folder" | grep -vE "\"screen/($pattern)/"
  done
  # include loops, file by file
  python3 - <<'EOF'
import os, re
include = re.compile(r'#include\s*"((?:app|games|shell|screen)/[^"]+)"')
graph = {}
for top in ("screen", "shell", "games", "app"):
    for folder, _, files in os.walk(top):
        for name in files:
            if name.endswith((".h", ".cpp")):
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8") as f:
                    graph[path] = include.findall(f.read())
state = {}
def visit(path, trail):
    state[path] = "open"
    for target in graph.get(path, []):
        if state.get(target) == "open":
            print("include loop: " + " -> ".join(trail[trail.index(target):] + [target]))
        elif target not in state:
            visit(target, trail + [target])
    state[path] = "done"
for path in sorted(graph):
    if path not in state:
        visit(path, [path])
EOF
)
[ -z "$bad" ] && exit 0
echo "includes against the layering screen -> shell -> games -> app:"
echo "$bad"
exit 1
