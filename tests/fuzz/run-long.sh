#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brimvale developers
# SPDX-License-Identifier: MIT

# Runs each fuzz target for longer than the test suite does, on one core
# each, growing a scratch corpus from the committed seeds.
#   tests/fuzz/run-long.sh [SECONDS per target, default 1800]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-1800}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
for target in level_reader game records_reader; do
  work=build-fuzz/long-corpus/$target
  mkdir -p "$work"
  cp -n tests/fuzz/corpus/$target/* "$work"/ 2>/dev/null || true
  max_len=16384
  [ $target = game ] && max_len=4096
  build-fuzz/tests/fuzz/fuzz_$target -max_total_time="$seconds" -max_len=$max_len -timeout=10 \
    -print_final_stats=1 "$work" > "build-fuzz/long-$target.log" 2>&1 &
done
wait
tail -n 20 build-fuzz/long-*.log
