#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brimvale developers
# SPDX-License-Identifier: MIT

# Builds Brimvale for the browser into build-web/site/: the game compiled to
# WebAssembly with Debian's emscripten, the page, the pictures as PNG and the
# game's own level set. Installs what that needs and is missing: emscripten,
# node (only where there is none), Chromium for the browser tests
# (scripts/install-deps.sh web), and the npm packages of web/package-lock.json.
#
#   scripts/build-web.sh [NATIVE_BUILD_DIR]   (default: build; its brimvale-script
#                                              is what the parity test compares with)
set -euo pipefail
cd "$(dirname "$0")/.."
native=$(realpath -m "${1:-build}")

scripts/install-deps.sh web

# The test tools, exactly as locked; puppeteer-core downloads no browser.
stamp=web/node_modules/.installed-from-lock
if ! cmp -s web/package-lock.json "$stamp" 2>/dev/null; then
  (cd web && npm ci --no-audit --no-fund --loglevel=error)
  cp web/package-lock.json "$stamp"
fi

cmake --preset web "-DBRIMVALE_NATIVE_SCRIPT=$native/brimvale-script"
cmake --build --preset web -j "$(nproc)"
echo "The site is in build-web/site/"
