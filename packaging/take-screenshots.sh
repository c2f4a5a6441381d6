#!/usr/bin/env bash
# Takes the software-centre screenshots anew from the real windows, on an X
# server of its own (Xvfb), and writes them to packaging/screenshots/. The
# game is driven with xdotool as a player would: the level set typed into the
# start-up file dialog, a level chosen by its password, How to Play opened.
#
#   packaging/take-screenshots.sh [BUILD_DIR] [SCALE]
#
# BUILD_DIR defaults to build/. The kept screenshots show the windows at
# twice the pixel density (QT_SCALE_FACTOR=2), as a high-density screen does,
# so that a software centre shows them large and sharp; any other SCALE, for a
# look at the windows, writes to BUILD_DIR/screenshots-xSCALE/ instead.
# Needs Xvfb, xdotool and ImageMagick's import.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
scale=${2:-2}
levels=$here/../assets/levels/Brimvale.txt
out=$here/screenshots
[ "$scale" = 2 ] || out=$build/screenshots-x$scale
mkdir -p "$out"

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done

# Prints the id of the visible window of process $1 titled $2, once shown
# and given a moment to take the keyboard.
window() {
  local id
  for _ in $(seq 400); do
    id=$(xdotool search --onlyvisible --pid "$1" --name "$2" 2>/dev/null | tail -n 1 || true)
    [ -n "$id" ] && { sleep 0.5; echo "$id"; return 0; }
    sleep 0.05
  done
  echo "no window '$2' appeared" >&2
  return 1
}

# Writes window $1 to $out/$2 once its drawing has settled. The picture is
# read off the screen, so a box left open over the window by a key the game
# missed would spoil it: such a run stops.
shoot() {
  sleep 1
  local title others
  title=$(xdotool getwindowname "$1")
  others=$(xdotool search --onlyvisible --pid "$game" --name . | while read -r id; do
    name=$(xdotool getwindowname "$id")
    case "$name" in "$title" | "$level" | brimvale | "Qt Selection Owner"*) ;; *) echo "'$name'" ;; esac
  done)
  [ -z "$others" ] || { echo "windows $others stood open over '$title': run again" >&2; exit 1; }
  import -window "$1" "$out/$2"
  echo "$out/$2"
}

"$build/brimvale" 2>"$work/game.log" &
game=$!
pids+=("$game")
dialog=$(window "$game" '^Open$')
xdotool windowfocus --sync "$dialog" type --delay 0 "$(realpath "$levels")"
xdotool key Return
board=$(window "$game" "First Steps")

# Level 30 shows most families of tiles at once.
level="Laser Maze"
xdotool windowfocus --sync "$board" key ctrl+p
xdotool windowfocus --sync "$(window "$game" "Password")" type --delay 0 "$level"
xdotool key Return
board=$(window "$game" "^$level\$")
shoot "$board" game-level.png

xdotool windowfocus --sync "$board" key ctrl+h
shoot "$(window "$game" "Brimvale Help")" game-help.png
