// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Copies of the set being edited, holding the edits not yet saved, for the
// programs that read the set from a file (the game for Test-Play, the
// solver for Prove). Each copy gets a folder of its own inside one
// temporary folder that lives as long as this object: a game still running
// keeps the file it read. The set's own file is never touched.
#pragma once

#include <memory>

#include <QString>

#include "editor/level_set_document.h"

class QTemporaryDir;

class ScratchCopies {
public:
    ScratchCopies();
    ~ScratchCopies();

    // Writes the set as it would be saved to a new folder, under `fileName`
    // (the game's own set is known by its name). Returns the copy's path, or
    // empty with why in `why`.
    QString write(const LevelSetDocument& document, const QString& fileName, QString& why);

private:
    std::unique_ptr<QTemporaryDir> folder_;
    int copies_ = 0;
};
