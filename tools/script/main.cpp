// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// brimvale-script: plays the game without a window, from a script of events.
//
//   brimvale-script [--record OUT] [--cues] SCRIPT   (SCRIPT may be - for standard input)
//   brimvale-script --verify-best [DIR]
//
// With --record, what the script played is written to OUT as a script of its
// own, every draw and every box spelled out, ending with the final board.
// With --cues, the transcript shows the game's sound cues as "cue NAME".
#include <fstream>
#include <iostream>
#include <memory>

#include "records/best_run_check.h"
#include "records/records_folder.h"
#include "replay/same_file.h"
#include "replay/script_file.h"
#include "replay/script_runner.h"

namespace {

constexpr const char* kUsage =
    "Usage: brimvale-script [--record OUT] [--cues] SCRIPT | --verify-best [DIR]\n"
    "\n"
    "Plays Brimvale without a window from a script of events, prints a transcript\n"
    "of everything the game shows and checks the script's expect lines. A SCRIPT\n"
    "of - is read from standard input. Paths in a script are relative to the\n"
    "script's folder.\n"
    "\n"
    "Options:\n"
    "  --record OUT  also write what the script played to OUT, as a script of its\n"
    "                own: every draw and every box spelled out, ending with the\n"
    "                final board\n"
    "  --cues        also write the sound cues the game gives, as lines\n"
    "                \"cue NAME\" in the transcript where they come\n"
    "  --verify-best [DIR]\n"
    "                replay every best run the game keeps in its records (in DIR,\n"
    "                by default ~/.local/share/Brimvale) and report each that no\n"
    "                longer wins its level\n"
    "  -h, --help    show this help and exit\n"
    "  --version     show the version and exit\n"
    "\n"
    "Exit status: 0 when every expectation held, 1 when one failed, 2 when the\n"
    "script could not be run as written. With --verify-best: 0 when every run\n"
    "still wins, 1 when one does not, 2 when the records cannot be read.\n";

int wrongCommandLine()
{
    std::cerr << "brimvale-script: expected one SCRIPT (or - for standard input), or --verify-best [DIR]\n\n"
              << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string name;
    std::string out;
    bool cues = false;
    bool verifyBest = false;
    std::string recordsFolder;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--version") {
            std::cout << "brimvale-script " << BRIMVALE_VERSION << '\n';
            return 0;
        }
        if (arg == "--verify-best" && !verifyBest) {
            verifyBest = true;
            if (k + 1 < argc && argv[k + 1][0] != '-') recordsFolder = argv[++k];
        } else if (arg == "--record" && k + 1 < argc && out.empty()) {
            out = argv[++k];
        } else if (arg == "--cues") {
            cues = true;
        } else if (name.empty() && (arg == "-" || arg.rfind("-", 0) != 0)) {
            name = arg;
        } else {
            return wrongCommandLine();
        }
    }
    if (verifyBest) {
        if (!name.empty() || !out.empty()) return wrongCommandLine();
        if (recordsFolder.empty()) recordsFolder = defaultRecordsFolder();
        return verifyBestRuns(recordsFolder, std::cout, std::cerr);
    }
    if (name.empty()) {
        return wrongCommandLine();
    }
    if (!out.empty() && name != "-" && sameFile(out, name)) {
        std::cerr << "brimvale-script: --record would write over the script it plays, " << name << '\n';
        return 2;
    }
    // Opened once the whole command line is known good, so that a mistake
    // leaves no empty recording behind.
    std::unique_ptr<std::ofstream> record;
    if (!out.empty()) {
        record = std::make_unique<std::ofstream>(out, std::ios::binary | std::ios::trunc);
        if (!*record) {
            std::cerr << "brimvale-script: cannot write " << out << '\n';
            return 2;
        }
    }
    if (name == "-") {
        ScriptRunner runner(name, std::cout, std::cerr, record.get(), cues);
        return runner.run(std::cin);
    }
    return runScriptFile(name, std::cout, std::cerr, record.get(), cues);
}
