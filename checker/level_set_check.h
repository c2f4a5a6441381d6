// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The level-set checker: reads a level set's bytes exactly as the game does
// and lists what a designer should know, each finding with its place in the
// level (layer, row, column) and in the file (line, column).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/level_reader.h"
#include "levels/message.h"
#include "levels/tile_catalogue.h"

enum class Severity {
    Error,    // the level cannot be played as its author meant
    Warning,  // most likely a mistake
    Note,     // unusual but legal; never fails a check
};

struct Finding {
    Severity severity = Severity::Error;
    int level = 0;  // 1..100, or 0 when it is about the file as a whole
    std::string levelName;
    std::optional<Layer> layer;  // with the row, when it is about a row or a cell
    int row = -1;                // 0..14, or -1
    int column = -1;             // 0..14, or -1 when it is about a whole row or none
    int line = 0;                // line of the file from 1, or 0 when none applies
    int lineColumn = 0;          // column of that line from 1 (in characters), or 0
    Message text;                // without the place
};

struct LevelSetCheck {
    int levels = 0;  // the levels the game plays (0 when it refuses the file)
    std::vector<Finding> findings;  // in the order of the file
};

// Checks a level set's bytes. `path` is the file's name as the game would be
// given it (only the game's own set, "Brimvale.txt", has working credits);
// it may be empty when the bytes have no file yet.
LevelSetCheck checkLevelSet(std::string_view bytes, const std::string& path = {});

struct FileCheck {
    // Empty when the file was read; otherwise why it could not be read.
    Message unreadable;
    LevelSetCheck check;
};

FileCheck checkLevelSetFile(const std::string& path);

// The error of a file the game refuses as no level set at all (NotText or
// NoBoard), saying why.
Message notALevelSet(LevelSetRead::Problem problem);

// "error", "warning" or "note".
Message severityName(Severity severity);

// Where in the level a finding lies: `level 3 "Crate Lane", object row 5,
// column 7`; empty for a finding about the whole file.
Message levelPlace(const Finding& finding);

// One line in the form compilers use:
// `FILE:LINE:COL: error: level 3 "Crate Lane", object row 5, column 7: TEXT`.
Message formatFinding(const std::string& file, const Finding& finding);
