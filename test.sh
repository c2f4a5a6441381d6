#!/usr/bin/env bash
# Builds Brimvale and runs every test through CTest: once in a normal build,
# once with AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz
# targets' short runs in a clang build, and the browser build's tests.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRIMVALE_SANITIZE=ON -DBRIMVALE_BENCH=OFF
cmake --build build-sanitize -j "$jobs"
(cd build-sanitize && ctest --output-on-failure -j "$jobs")

CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIMVALE_FUZZ=ON \
  -DBRIMVALE_GUI=OFF -DBRIMVALE_BENCH=OFF
cmake --build build-fuzz -j "$jobs"
(cd build-fuzz && ctest --output-on-failure -j "$jobs" -R '^fuzz/')

# The browser build: WebAssembly transcripts against the native build's, and
# the page in headless Chromium.
scripts/build-web.sh build
(cd build-web && ctest --output-on-failure -j "$jobs")
