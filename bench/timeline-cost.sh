#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brimvale developers
# SPDX-License-Identifier: MIT

# What the timeline of the level in play adds to the game's events, in
# instructions: callgrind counts everything that runs inside Game::worldTick()
# and Game::key() (the timeline's recording with it) over the 20,000 events
# of BM_GameWorldTick and BM_GameKeyTurn, with and without a timeline, on the
# busiest level of the own set and on bench/busy-level.txt, and prints the
# README's table: instructions an event, without → with, and the difference.
#
#   bench/timeline-cost.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
bench=$build/bench/brimvale_bench
events=20000
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Instructions an event of one benchmark: only what runs inside the event's
# entry point is counted, so the game's start and the Password before it
# are not.
per_event() {  # BENCHMARK ENTRY BOARD TIMELINE
  local file=$out/$1-$3-$4
  valgrind --tool=callgrind --callgrind-out-file="$file.out" --toggle-collect="$2" \
    "$bench" --benchmark_filter="^$1/board:$3/timeline:$4/" > /dev/null 2> "$file.err"
  local collected
  collected=$(sed -n 's/.*Collected : \([0-9]*\)$/\1/p' "$file.err")
  echo $(( (collected + events / 2) / events ))
}

echo "| event | busiest own level | busy board | target |"
echo "|---|---|---|---|"
for what in "world tick:BM_GameWorldTick:Game::worldTick()" "key turn:BM_GameKeyTurn:Game::key(int)"; do
  IFS=: read -r name benchmark entry <<< "$what"
  row="| $name |"
  for board in 0 1; do
    without=$(per_event "$benchmark" "$entry" "$board" 0)
    with=$(per_event "$benchmark" "$entry" "$board" 1)
    row+=$(awk -v a="$without" -v b="$with" '
      function grouped(n,  s) { s = ""; while (n >= 1000) { s = sprintf(",%03d", n % 1000) s; n = int(n / 1000) } return n s }
      BEGIN { printf " %s → %s (%+.1f %%) |", grouped(a), grouped(b), 100 * (b - a) / a }')
  done
  echo "$row ≤ 5 % |"
done
