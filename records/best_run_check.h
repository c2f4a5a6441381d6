// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// brimvale-script --verify-best: every best run the records keep, replayed
// to see that it still wins its level.
#pragma once

#include <iosfwd>
#include <string>

// Replays every run named by `folder`/records.txt, each from its own folder
// as brimvale-script runs a script, and reports to `out` each that no longer
// wins (the level changed, the file is gone, the game plays it otherwise),
// then a summary. Returns the exit status: 0 every run wins, 1 one does not,
// 2 the records cannot be read.
int verifyBestRuns(const std::string& folder, std::ostream& out, std::ostream& err);
