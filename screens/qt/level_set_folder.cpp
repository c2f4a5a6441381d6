// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/level_set_folder.h"

#include <QDir>
#include <QFileInfo>

QString levelSetFolder(const QString& programDir)
{
    const QDir program(programDir);
    if (QFileInfo::exists(program.filePath(QStringLiteral("Brimvale.txt")))) return program.path();
    // Set by the build from the install layout: the data folder as seen from
    // the folder the program is installed in.
    const QString installed = QDir::cleanPath(program.filePath(QStringLiteral(BRIMVALE_DATA_FROM_BIN)));
    if (QFileInfo::exists(QDir(installed).filePath(QStringLiteral("Brimvale.txt")))) return installed;
    return program.path();
}
