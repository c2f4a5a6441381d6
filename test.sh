#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brimvale developers
# SPDX-License-Identifier: MIT

# Builds Brimvale and runs every test through CTest: once in a normal build,
# once with AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz
# targets' short runs in a clang build, and the browser build's tests.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=$(nproc)

# Each build is a preset of CMakePresets.json.
for preset in normal sanitize fuzz; do
  cmake --preset $preset
  cmake --build --preset $preset -j "$jobs"
  ctest --preset $preset -j "$jobs"
done

# The browser build: WebAssembly transcripts against the native build's, and
# the page in headless Chromium.
scripts/build-web.sh build
ctest --preset web -j "$jobs"
