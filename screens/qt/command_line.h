// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The game's command line:
//   brimvale [FILE] [--level N|NAME] [--record SCRIPT] [--replay SCRIPT]
//            [--zoom N] [--shown-as PATH] [--test-play] [--no-records]
//   brimvale --help | --version
#pragma once

#include <optional>

#include <QString>
#include <QStringList>

struct CommandLine {
    QString file;  // a level set to start with, as an absolute path; empty: the dialog
    std::optional<QString> level;
    QString record;  // where to write the game as a script; empty: nowhere
    QString replay;  // a script to play back in the window; empty: none
    int zoom = 0;    // the board's zoom for this game alone; 0: the one remembered
    QString shownAs;  // how messages name FILE (the editor plays a copy); empty: as it is
    bool testPlay = false;  // the editor's Test-Play: more levels to play come on standard input
    // Play without reading or writing the records (a replay never does).
    bool noRecords = false;
};

// Reads `arguments` (the program's name first) into `out`. Returns an exit
// status when the program is to stop at once, having printed what it had to
// say: 0 after --help or --version, 2 after a mistake.
std::optional<int> readCommandLine(const QStringList& arguments, CommandLine& out);
