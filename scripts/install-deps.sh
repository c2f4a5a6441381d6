#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brimvale developers
# SPDX-License-Identifier: MIT

# Installs the Debian packages that building, playing and testing Brimvale
# need, skipping those already present. Runs apt-get as root, or through sudo.
#
#   scripts/install-deps.sh        the desktop game and its tests
#   scripts/install-deps.sh web    the browser build and its tests
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-multimedia-dev libsdl2-dev
  qt6-l10n-tools qt6-translations-l10n
  libgtest-dev googletest libbenchmark-dev zlib1g-dev
  fonts-dejavu-core xvfb xauth
  clang libclang-rt-14-dev llvm
  help2man desktop-file-utils appstream man-db dpkg-dev file lintian reuse python3
  locales
)
if [ "${1:-}" = web ]; then
  packages=(cmake ninja-build emscripten binaryen esbuild chromium fonts-dejavu-core)
  # Debian's nodejs conflicts with a node installed another way: it comes
  # only where there is no node at all.
  command -v node >/dev/null || packages+=(nodejs npm)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
