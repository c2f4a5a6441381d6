#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brimvale developers
# SPDX-License-Identifier: MIT

# Solves every level of the game's own set with brimvale-solve's informed
# search at TICKS world ticks and hold ticks a move (3, a person's pace, by
# default), each within 60 s and 2 GB, and prints the README's table: the
# level, the moves of its hand-made proof (at one tick a move), the shortest
# win found, the positions the search stored, its seconds and the program's
# peak memory.
#
#   bench/solve-own-set.sh [BUILD_DIR] [THREADS] [TICKS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
threads=${2:-$(nproc)}
ticks=${3:-3}
set=assets/levels/Brimvale.txt

# A proof's moves: each key, and each world tick beyond the first after a key.
proof_moves() {
  awk '$1 == "key" { moves++; after = 1; next }
       $1 == "tick" { n = ($2 == "" ? 1 : $2); moves += n - after; after = 0 }
       END { print moves }' "$1"
}

echo "| level | proof | shortest | positions | seconds | peak memory |"
echo "|---|---|---|---|---|---|"
for proof in tests/levelset/level_*.script; do
  number=$((10#$(basename "$proof" .script | sed 's/level_//')))
  out=$(timeout --preserve-status -s INT 90 "$build/brimvale-solve" "$set" "$number" \
          --threads "$threads" --ticks-per-key "$ticks" --max-seconds 60 --max-memory 2048 --seeds 0 --quiet) || true
  name=$(sed -n '1s/^level [0-9]* "\(.*\)" of .*/\1/p' <<< "$out")
  last=$(tail -n 1 <<< "$out")
  peak=$(sed -n 's/^peak memory \([0-9.]*\) MB.*/\1/p' <<< "$out")
  if [[ $last =~ ^solved\ in\ ([0-9]+)\ moves?\ at\ [0-9]+\ ticks?\ a\ move\ \(([0-9]+)\ states,\ ([0-9.]+)\ s\)$ ]]; then
    found=${BASH_REMATCH[1]} states=${BASH_REMATCH[2]} seconds=${BASH_REMATCH[3]}
  elif [[ $last =~ ^gave\ up\ after\ ([0-9]+)\ states\ at\ [0-9]+\ ticks?\ a\ move\ \(([0-9.]+)\ s\)$ ]]; then
    found="none in $(sed -n 's/^no win in \([0-9]*\) moves or fewer$/\1/p' <<< "$out")" \
      states=${BASH_REMATCH[1]} seconds=${BASH_REMATCH[2]}
  else
    found="? ($last)" states="" seconds=""
  fi
  echo "| $number $name | $(proof_moves "$proof") | $found | $states | $seconds | $peak MB |"
done
