#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brimvale developers
# SPDX-License-Identifier: MIT

# Builds Brimvale for the browser (scripts/build-web.sh) and serves it on
# http://127.0.0.1:8080/ (or the port given) until Ctrl+C.
set -euo pipefail
cd "$(dirname "$0")"
port=${1:-8080}
scripts/build-web.sh
exec node web/tools/serve.mjs --port "$port" build-web/site
