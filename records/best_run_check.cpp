// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "records/best_run_check.h"

#include <fstream>
#include <ostream>
#include <set>
#include <sstream>

#include "records/records_format.h"
#include "replay/recorder_view.h"
#include "replay/script_file.h"

namespace {

// Replays the script of each distinct best run that a folder's records name, and reports those
// that do not win. verifyBestRuns reads the store whole, walks the best runs of its levels and
// gives each run's file to the script runner, whose output is held in strings so that only its
// first line is shown, and only for a failure. Unreadable records go to `err` and end the check at
// once; a failing run goes to `out` and the check goes on.
std::string firstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

}  // namespace

int verifyBestRuns(const std::string& folder, std::ostream& out, std::ostream& err)
{
    const std::string storePath = folder + "/" + kRecordsEntry;
    std::ifstream file(storePath, std::ios::binary);
    if (!file) {
        err << "brimvale-script: no records to verify: cannot read " << storePath << '\n';
        return 2;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const RecordsRead read = readRecords(bytes.str());
    if (!read.ok) {
        err << "brimvale-script: " << storePath << " is not a records file Brimvale can read (" << read.problem.english() << ")\n";
        return 2;
    }

    int runs = 0;
    int failing = 0;
    // Names already replayed: a run that is best in several places is replayed and counted once.
    std::set<std::string> tried;
    for (const auto& [digest, level] : read.store.levels)
        for (const auto& row : level.best)
            for (const auto& best : row) {
                // The insertion comes last, so that absent bests and bests without a run never
                // enter the set.
                if (!best || best->run.empty() || !tried.insert(best->run).second) continue;
                ++runs;
                const std::string path = folder + "/" + best->run;
                std::ostringstream transcript, said;
                // -1 marks a file that does not open, apart from the runner's own statuses.
                const int status = std::ifstream(path) ? runScriptFile(path, transcript, said) : -1;
                if (status == 0) continue;
                ++failing;
                out << best->run << ": level " << quoted(level.name) << " (" << best->moves << " key presses, "
                    << best->ticks << " world ticks): ";
                if (status < 0) out << "the run's file is missing\n";
                else if (status == 1) out << "no longer wins: " << firstLine(said.str()) << '\n';
                else out << "cannot be replayed: " << firstLine(said.str()) << '\n';
            }
    // With 3 runs and 1 failing this reads "2 of 3 best runs in F still win; 1 does not."; without
    // runs it reads "0 of 0 best runs" and the status is 0.
    out << runs - failing << " of " << runs << (runs == 1 ? " best run" : " best runs") << " in " << folder
        << (runs - failing == 1 ? " still wins" : " still win");
    if (failing) out << "; " << failing << (failing == 1 ? " does not" : " do not");
    out << ".\n";
    return failing ? 1 : 0;
}
