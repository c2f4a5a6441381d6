#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brimvale developers
# SPDX-License-Identifier: MIT

# Runs the game on a busy level under Xvfb and reports its CPU use, peak
# memory and time to the first shown window, beside the same figures for a
# minimal Qt window with two idle 75 ms timers: the floor any Qt game stands
# on. The game's start-up file dialog is answered with xdotool, as a player
# would answer it.
#
#   bench/measure-game.sh [BUILD_DIR] [SECONDS] [LEVEL_SET]
#
# Defaults: build/, 20 seconds, bench/busy-level.txt. Needs Xvfb and xdotool.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
seconds=${2:-20}
levels=$(realpath "${3:-$here/busy-level.txt}")
starts=7  # launches for the start-up time; the median is reported
# The caption the game shows once it plays the set: the first level's name.
board_title=$(awk -F'"' 'NR == 1 { print $4 }' "$levels")

game=$build/brimvale
floor=$build/bench/brimvale_minimal_window
for program in "$game" "$floor"; do
  [[ -x $program ]] || { echo "missing $program: build first" >&2; exit 2; }
done
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || {
  echo "needs Xvfb and xdotool (apt-get install xvfb xdotool)" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap exit INT TERM

# A display of our own: Xvfb picks a free number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
export DISPLAY=:$(cat "$work/display")
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done
export QT_QPA_PLATFORM=xcb

now() { date +%s.%N; }
clock_ticks=$(getconf CLK_TCK)

# utime + stime of a process, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Waits until the process shows a window whose title matches; prints the
# window id.
wait_window() {
  local pid=$1 title=$2 id
  for _ in $(seq 2000); do
    id=$(xdotool search --onlyvisible --pid "$pid" --name "$title" 2>/dev/null | head -n 1 || true)
    [[ -n $id ]] && { echo "$id"; return 0; }
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.005
  done
  echo "no window '$title' from $pid" >&2
  cat "$work/stderr" "$work/xvfb.log" >&2
  kill -0 "$xvfb_pid" 2>/dev/null || echo "the X server has stopped" >&2
  return 1
}

stop_app() {
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=
}

# Starts a program, waits for its first window (the game's is the file
# dialog) and answers the dialog when there is one. Sets app_pid, and
# first_window to the seconds from launch to the first window.
launch() {
  local program=$1 first_title=$2 start shown id attempt
  # Now and then a program fails to connect to the fresh X server; such a
  # launch is tried again.
  for attempt in 1 2 3; do
    start=$(now)
    "$program" >/dev/null 2>"$work/stderr" &
    app_pid=$!
    id=$(wait_window "$app_pid" "$first_title") && break
    stop_app
    ((attempt < 3)) || exit 1
  done
  shown=$(now)
  first_window=$(awk -v a="$start" -v b="$shown" 'BEGIN { printf "%.3f", b - a }')
  if [[ $program == "$game" ]]; then
    # The file name field has the focus: type the path and press Enter.
    xdotool windowfocus --sync "$id"
    xdotool type --delay 0 "$levels"
    xdotool key Return
    wait_window "$app_pid" "$board_title" >/dev/null
  fi
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Time to first window: the median of several launches of each, taken in
# turn so that both see the same load on a shared machine.
startup() {
  local floor_times=() game_times=()
  for _ in $(seq "$starts"); do
    launch "$floor" "Minimal"
    floor_times+=("$first_window")
    stop_app
    launch "$game" "."
    game_times+=("$first_window")
    stop_app
  done
  floor_start=$(printf '%s\n' "${floor_times[@]}" | median)
  game_start=$(printf '%s\n' "${game_times[@]}" | median)
}

# Sets cpu (% of one core over $seconds once the program is up) and peak
# memory (KiB).
steady() {
  local program=$1 title=$2 before after
  launch "$program" "$title"
  sleep 1  # past the start-up work
  before=$(cpu_ticks "$app_pid")
  sleep "$seconds"
  after=$(cpu_ticks "$app_pid")
  peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$app_pid/status")
  stop_app
  cpu=$(awk -v t="$((after - before))" -v hz="$clock_ticks" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }')
}

echo "Measuring on display $DISPLAY: $starts launches each, then $seconds s of running each" >&2
startup
steady "$floor" "Minimal"
floor_cpu=$cpu floor_mem=$peak
steady "$game" "."
game_cpu=$cpu game_mem=$peak

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
printf '%-28s %12s %12s %8s\n' "" "minimal Qt" "Brimvale" "ratio"
printf '%-28s %12s %12s %8s\n' "CPU, % of one core" "$floor_cpu" "$game_cpu" "$(ratio "$game_cpu" "$floor_cpu")"
printf '%-28s %12s %12s %8s\n' "peak memory (VmHWM), KiB" "$floor_mem" "$game_mem" "$(ratio "$game_mem" "$floor_mem")"
printf '%-28s %12s %12s %8s\n' "time to first window, s" "$floor_start" "$game_start" "$(ratio "$game_start" "$floor_start")"
echo "level set: $levels" >&2
