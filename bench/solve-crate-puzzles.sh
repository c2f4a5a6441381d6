#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brimvale developers
# SPDX-License-Identifier: MIT

# The solver on crate puzzles made for it: COUNT rooms made backwards from
# their goals by brimvale_make_crate_puzzles (SEED decides them), each solved
# by brimvale-solve's informed search at one tick a move within 60 s and
# 2 GB, on THREADS threads; prints every level's line, then how many were
# solved and how long they took.
#
#   bench/solve-crate-puzzles.sh [BUILD_DIR] [THREADS] [COUNT] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
threads=${2:-4}
count=${3:-100}
seed=${4:-2026}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/brimvale_make_crate_puzzles" "$count" "$seed" > "$work/crate-puzzles.txt"
"$build/brimvale-solve" "$work/crate-puzzles.txt" --all --threads "$threads" --ticks-per-key 1 \
  --max-seconds 60 --max-memory 2048 --seeds 0 --quiet | tee "$work/out.txt" || true
# The seconds of each level solved, in order, for the median and the slowest.
grep '^level .* solved in ' "$work/out.txt" | sed 's/.* states, \([0-9.]*\) s).*/\1/' | sort -n > "$work/seconds.txt" || true
solved=$(wc -l < "$work/seconds.txt")
median=$(awk '{ t[NR] = $1 } END { if (NR) print t[int((NR + 1) / 2)]; else print 0 }' "$work/seconds.txt")
slowest=$(tail -n 1 "$work/seconds.txt")
total=$(awk '{ s += $1 } END { printf "%.1f", s }' "$work/seconds.txt")
echo "$solved of $count solved within 60 s; seconds: median $median, slowest ${slowest:-0}, all solved together $total"
