// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// brimvale-check: checks level-set files as the game reads them and reports
// each finding on a line of its own, in the form compilers use.
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "checker/level_set_check.h"
#include "language/tool_language.h"

namespace {

// Turns the command line into a list of files, checks them in the order given and sums up the
// outcome in one exit status. main goes through the arguments before it opens a file, so a mistake
// in the last one stops the run with nothing checked. Each file's findings then go to report,
// which prints them and says whether the file fails. Findings and summaries go to standard output,
// mistakes and unreadable files to standard error.
constexpr TextKey kUsage = BRIMVALE_TEXT("CheckCommand",
    "Usage: brimvale-check [--werror] FILE...\n"
    "Checks Brimvale level-set files exactly as the game reads them and reports\n"
    "each finding with its place, one line each:\n"
    "\n"
    "  FILE:LINE:COL: error: level 3 \"Crate Lane\", object row 5, column 7: \"7x\" is not a tile code\n"
    "\n"
    "then a summary line per file. Errors are faults that keep a level from\n"
    "playing as its author meant, warnings are most likely mistakes, notes are\n"
    "unusual but legal and never fail a check. Rows and columns count from 0,\n"
    "file lines and columns from 1. A FILE of - is read from standard input.\n"
    "\n"
    "Options:\n"
    "  --werror    count warnings as errors\n"
    "  --help      show this help and exit\n"
    "  --version   show the version and exit\n"
    "\n"
    "Exit status: 0 when no file has an error, 1 when one has, 2 when a file\n"
    "cannot be read or the command line is wrong.\n");

struct Counts {
    int errors = 0, warnings = 0, notes = 0;
};

// The verdict comes from the caller because the counts alone do not settle it: 0 errors and 2
// warnings pass, but fail under --werror, and are still shown as warnings.
Message summary(const std::string& file, const LevelSetCheck& check, bool fails, const Counts& n)
{
    return {fails ? BRIMVALE_TEXT("CheckCommand", "%1: fails: %2, %3, %4, %5")
                  : BRIMVALE_TEXT("CheckCommand", "%1: passes: %2, %3, %4, %5"),
            {file, Message(BRIMVALE_COUNTED("CheckCommand", "%n levels", "%n level"), check.levels),
             Message(BRIMVALE_COUNTED("CheckCommand", "%n errors", "%n error"), n.errors),
             Message(BRIMVALE_COUNTED("CheckCommand", "%n warnings", "%n warning"), n.warnings),
             Message(BRIMVALE_COUNTED("CheckCommand", "%n notes", "%n note"), n.notes)}};
}

// A mistake on the command line, and where to read more.
int mistake(const Message& what)
{
    std::cerr << "brimvale-check: " << said(what) << '\n'
              << said(BRIMVALE_TEXT("CheckCommand", "Try 'brimvale-check --help' for more information.")) << '\n';
    // main returns this as the exit status, the same as for an unreadable file.
    return 2;
}

// Prints the findings and the summary of one file; true when it fails.
bool report(const std::string& file, const LevelSetCheck& check, bool werror)
{
    Counts n;
    for (const Finding& f : check.findings) {
        std::cout << said(formatFinding(file, f)) << '\n';
        if (f.severity == Severity::Error) ++n.errors;
        if (f.severity == Severity::Warning) ++n.warnings;
        if (f.severity == Severity::Note) ++n.notes;
    }
    const bool fails = n.errors > 0 || (werror && n.warnings > 0);
    std::cout << said(summary(file, check, fails, n)) << '\n';
    return fails;
}

}  // namespace

int main(int argc, char** argv)
{
    // Comes before the arguments are read, since the help and the mistakes are already said in
    // that language.
    speakTheSystemsLanguage();
    bool werror = false;
    bool optionsEnded = false;
    std::vector<std::string> files;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        // After "--" an argument is a file even when it starts with a dash, so "-- -x.txt" checks
        // -x.txt. A lone "-" is let through here as well and means standard input in the loop
        // below.
        if (optionsEnded || arg == "-" || !arg.starts_with("-")) {
            files.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--werror") {
            werror = true;
        } else if (arg == "--help" || arg == "-h") {
            std::cout << said(kUsage);
            return 0;
        } else if (arg == "--version") {
            std::cout << "brimvale-check " << BRIMVALE_VERSION << '\n';
            return 0;
        } else {
            return mistake({BRIMVALE_TEXT("CheckCommand", "unknown option '%1'"), {arg}});
        }
    }
    // Tested only after the loop, so that --help and --version work without a file.
    if (files.empty()) {
        return mistake(BRIMVALE_TEXT("CheckCommand", "no level-set file given"));
    }

    bool anyFails = false, anyUnreadable = false;
    for (const std::string& file : files) {
        if (file == "-") {
            // Stream-buffer iterators take the bytes as they come; formatted reading would skip
            // white space and shift every line and column.
            const std::string bytes{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
            // report stands left of the || so that it runs for each file; the other way round,
            // nothing would be printed after the first failure.
            anyFails = report("<stdin>", checkLevelSet(bytes), werror) || anyFails;
            continue;
        }
        const FileCheck checked = checkLevelSetFile(file);
        if (!checked.unreadable.empty()) {
            std::cerr << said({BRIMVALE_TEXT("CheckCommand", "%1: error: cannot be read: %2"), {file, checked.unreadable}})
                      << '\n';
            // The run goes on, so the remaining files are still checked.
            anyUnreadable = true;
            continue;
        }
        anyFails = report(file, checked.check, werror) || anyFails;
    }
    // An unreadable file outranks a failing one: with both in a run the status is 2.
    return anyUnreadable ? 2 : anyFails ? 1 : 0;
}
