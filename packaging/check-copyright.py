#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Brimvale developers
# SPDX-License-Identifier: MIT

# The package's copyright file must give every file of the tree the licence
# the file itself (or .reuse/dep5) gives it, as `reuse spdx` reports it: a
# file under another licence than MIT needs its stanza in .reuse/dep5.
#
#   check-copyright.py SOURCE_DIR COPYRIGHT_FILE
import re
import subprocess
import sys

source, copyright_file = sys.argv[1], sys.argv[2]


def pattern(glob):
    # In a copyright file "*" matches any text, "/" included, and "?" one character.
    return re.compile("".join(".*" if c == "*" else "." if c == "?" else re.escape(c) for c in glob) + r"\Z")


stanzas = []  # (patterns, licence), in order: the last that matches wins
for paragraph in open(copyright_file, encoding="utf-8").read().split("\n\n"):
    files = re.search(r"^Files:((?:.*\n?)(?: .*\n?)*)", paragraph, re.M)
    licence = re.search(r"^License: (\S+)", paragraph, re.M)
    if files and licence:
        stanzas.append(([pattern(g) for g in files.group(1).split()], licence.group(1)))

bill = subprocess.run(["reuse", "--root", source, "spdx"], capture_output=True, text=True, check=True).stdout
faults = 0
for name, body in re.findall(r"^FileName: \./(.*)\n((?:.+\n?)*)", bill, re.M):
    said = sorted(set(re.findall(r"^LicenseInfoInFile: (\S+)", body, re.M)))
    given = [licence for globs, licence in stanzas if any(g.match(name) for g in globs)]
    packaged = given[-1] if given else None
    if said != [packaged]:
        print(f"{name}: the tree says {' and '.join(said) or 'nothing'}, the copyright file {packaged}")
        faults += 1
if faults:
    sys.exit(f"{faults} files whose licence the copyright file gives wrongly")
print("the copyright file gives every file its own licence")
