#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brimvale developers
# SPDX-License-Identifier: MIT

# Takes the software-centre screenshots anew from the real windows, on an X
# server of its own (Xvfb), and writes them to packaging/screenshots/. The
# programs are driven with xdotool as a player would: the level set typed into
# the game's start-up file dialog, a level chosen by its password, How to Play
# opened; the game's own set opened in the editor and a level chosen there.
#
#   packaging/take-screenshots.sh [BUILD_DIR]        the kept screenshots
#   packaging/take-screenshots.sh BUILD_DIR SCALE    a look at the windows
#
# BUILD_DIR defaults to build/. The kept screenshots show the game at twice
# the pixel density (QT_SCALE_FACTOR=2: its board is 240 pixels wide) and the
# editor as it is, so that a software centre shows both large and sharp. With
# SCALE, every window is shown at QT_SCALE_FACTOR=SCALE and the pictures go to
# BUILD_DIR/screenshots-xSCALE/ instead. The programs read and write their
# settings in a folder of this run, never the user's. Needs Xvfb, xdotool and
# ImageMagick's import.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
levels=$(realpath "$here/../assets/levels/Brimvale.txt")
if [ -n "${2:-}" ]; then
  game_scale=$2 editor_scale=$2 out=$build/screenshots-x$2
else
  game_scale=2 editor_scale=1 out=$here/screenshots
fi
mkdir -p "$out"

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 2560x2048x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$work/config
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done

# Prints the id of the visible window of process $1 whose title matches $2,
# once shown and given a moment to take the keyboard.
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

# Writes window $2 of process $1 to $out/$3 once its drawing has settled. The
# picture is read off the screen, so a box left open over the window by a
# key the program missed would spoil it: such a run stops.
shoot() {
  sleep 1
  local title others
  title=$(xdotool getwindowname "$2")
  others=$(xdotool search --onlyvisible --pid "$1" --name . | while read -r id; do
    [ "$id" = "$2" ] || [ "$id" = "${4:-}" ] || echo "'$(xdotool getwindowname "$id")'"
  done | grep -v "^'\(brimvale.*\|Qt Selection Owner.*\)'$" || true)
  [ -z "$others" ] || { echo "windows $others stood open over '$title': run again" >&2; exit 1; }
  import -window "$2" "$out/$3"
  echo "$out/$3"
}

# The game: level 30 shows most families of tiles at once.
QT_SCALE_FACTOR=$game_scale "$build/brimvale" 2>"$work/game.log" &
game=$!
pids+=("$game")
xdotool windowfocus --sync "$(window "$game" '^Open$')" type --delay 0 "$levels"
xdotool key Return
board=$(window "$game" '^First Steps$')
xdotool windowfocus --sync "$board" key ctrl+p
xdotool windowfocus --sync "$(window "$game" Password)" type --delay 0 "Laser Maze"
xdotool key Return
board=$(window "$game" '^Laser Maze$')
shoot "$game" "$board" game-level.png
xdotool windowfocus --sync "$board" key ctrl+h
shoot "$game" "$(window "$game" '^Brimvale Help$')" game-help.png "$board"
# Gone before the editor comes, so that no window of the game stands over it.
kill "$game"
wait "$game" 2>/dev/null || true

# The editor on the game's own set, at level 22, whose trucks and floors fill
# the board; it opens with the whole board in view.
QT_SCALE_FACTOR=$editor_scale "$build/brimvale-editor" "$levels" 2>"$work/editor.log" &
editor=$!
pids+=("$editor")
main=$(window "$editor" 'Brimvale Editor$')
xdotool windowfocus --sync "$main" key --repeat 21 --delay 100 Next
shoot "$editor" "$main" editor-level.png
