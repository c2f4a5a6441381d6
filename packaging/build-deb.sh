#!/usr/bin/env bash
# Builds the Debian package build/package/brimvale_VERSION_ARCH.deb: installs
# what the build needs (scripts/install-deps.sh), builds the programs in
# build/ as ./test.sh does, then CPack makes the package from the install rules.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
(cd build && cpack)
ls "$PWD"/build/package/brimvale_*.deb
