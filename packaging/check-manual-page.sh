#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brimvale developers
# SPDX-License-Identifier: MIT

# Checks a manual page made by help2man: it formats without a word from groff
# or man on standard error, and its title and NAME line are the program's (a
# warning the program printed while telling its --help would take their place).
#
#   check-manual-page.sh PAGE.gz PROGRAM SECTION
set -euo pipefail
page=$1 program=$2 section=$3
warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "man warns about $page: $warnings" >&2; exit 1; }
title=$(zcat "$page" | sed -n 's/^\.TH //p' | tr -d '"')
[[ "${title^^}" == "${program^^} $section "* ]] ||
  { echo "$page is titled '$title', not $program($section)" >&2; exit 1; }
name=$(zcat "$page" | sed -n '/^\.SH NAME$/{n;p;q}')
[[ "$name" == "$program \\- "* ]] || { echo "$page names '$name', not $program" >&2; exit 1; }
