// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Running a script file as brimvale-script runs it: paths in the script are
// taken from the script's own folder.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

class ScriptRunner;

// Runs the script at `path`, transcript lines to `out`, failures and errors
// to `err`; returns the exit status of brimvale-script (0 every expectation
// held, 1 one failed, 2 the script could not be run as written). The working
// folder is the script's folder while it runs, and is given back after.
// With `record`, what the script played is written there as a script too;
// with `cues`, the transcript shows the sound cues. With `ended`, it is
// called with the runner once the script has run, still in the script's
// folder, to look at the game it leaves.
int runScriptFile(const std::string& path, std::ostream& out, std::ostream& err,
                  std::ostream* record = nullptr, bool cues = false,
                  const std::function<void(ScriptRunner&)>& ended = {});
