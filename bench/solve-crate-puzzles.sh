#!/usr/bin/env bash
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
grep '^level ' "$work/out.txt" | awk -v count="$count" '
  / solved in / { solved++; s = $0; sub(/.* states, /, "", s); sub(/ s\).*/, "", s); t[solved] = s + 0; total += s }
  END {
    n = asort(t)
    printf "%d of %d solved within 60 s (%.0f %%); seconds: median %.2f, slowest %.2f, all solved %.1f\n",
           solved, count, 100 * solved / count, n ? t[int((n + 1) / 2)] : 0, n ? t[n] : 0, total
  }'
