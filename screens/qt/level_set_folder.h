// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Where the game's own level set, "Brimvale.txt", lies.
#pragma once

#include <QString>

// Beside the program in the build tree, in the data folder once installed.
// `programDir` is the folder of the running program.
QString levelSetFolder(const QString& programDir);
