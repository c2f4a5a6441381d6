#!/usr/bin/env bash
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
starts=5  # launches for the start-up time; the median is reported

game=$build/brimvale
floor=$build/brimvale_minimal_window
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

# A display of our own: Xvfb picks a free number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
export DISPLAY=:$(cat "$work/display")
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
    sleep 0.005
  done
  echo "no window '$title' from $pid" >&2
  return 1
}

stop_app() {
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=
}

# Starts a program, waits for its first window (the game's is the file
# dialog), and answers the dialog when there is one. Prints the seconds from
# launch to the first window.
launch() {
  local program=$1 first_title=$2 start shown
  start=$(now)
  "$program" >/dev/null 2>&1 &
  app_pid=$!
  local id
  id=$(wait_window "$app_pid" "$first_title")
  shown=$(now)
  if [[ $program == "$game" ]]; then
    # The file name field has the focus: type the path and press Enter.
    xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
    xdotool type --delay 0 --window "$id" "$levels"
    xdotool key --window "$id" Return
    wait_window "$app_pid" "Busy Board|$(basename "$levels")" >/dev/null || wait_window "$app_pid" "." >/dev/null
  fi
  echo "$start $shown" | awk '{ printf "%.3f", $2 - $1 }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Time to first window: the median of several launches.
startup() {
  local program=$1 title=$2 times=()
  for _ in $(seq "$starts"); do
    times+=("$(launch "$program" "$title")")
    stop_app
  done
  printf '%s\n' "${times[@]}" | median
}

# CPU over a window of $seconds once the program is up, then its peak memory.
steady() {
  local program=$1 title=$2 before after
  launch "$program" "$title" >/dev/null
  sleep 1  # past the start-up work
  before=$(cpu_ticks "$app_pid")
  sleep "$seconds"
  after=$(cpu_ticks "$app_pid")
  local hwm
  hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$app_pid/status")
  stop_app
  awk -v t="$((after - before))" -v hz="$clock_ticks" -v s="$seconds" -v m="$hwm" \
    'BEGIN { printf "%.2f %d", 100 * t / hz / s, m }'
}

echo "Measuring on display $DISPLAY: $starts launches each, then $seconds s of running each" >&2
floor_start=$(startup "$floor" "Minimal")
game_start=$(startup "$game" ".")
read -r floor_cpu floor_mem < <(steady "$floor" "Minimal")
read -r game_cpu game_mem < <(steady "$game" ".")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
printf '%-28s %12s %12s %8s\n' "" "minimal Qt" "Brimvale" "ratio"
printf '%-28s %12s %12s %8s\n' "CPU, % of one core" "$floor_cpu" "$game_cpu" "$(ratio "$game_cpu" "$floor_cpu")"
printf '%-28s %12s %12s %8s\n' "peak memory (VmHWM), KiB" "$floor_mem" "$game_mem" "$(ratio "$game_mem" "$floor_mem")"
printf '%-28s %12s %12s %8s\n' "time to first window, s" "$floor_start" "$game_start" "$(ratio "$game_start" "$floor_start")"
echo "level set: $levels" >&2
