#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brimvale developers
# SPDX-License-Identifier: MIT

# Builds the Debian package build/package/brimvale_VERSION_ARCH.deb: installs
# what the build needs (scripts/install-deps.sh), builds the programs in
# build/ as ./test.sh does, then CPack makes the package from the install rules.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset normal
cmake --build --preset normal -j "$(nproc)"
cpack --preset package
ls "$PWD"/build/package/brimvale_*.deb
