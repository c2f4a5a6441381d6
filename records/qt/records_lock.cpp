// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "records/qt/records_lock.h"

#include <QDir>

RecordsLock::RecordsLock(const QString& folder) : file_(QDir(folder).filePath(QStringLiteral("records.lock")))
{
    // Held for as long as the game runs, so its age says nothing: only a
    // holder that is gone makes it stale.
    file_.setStaleLockTime(0);
    if (!QDir().mkpath(folder)) return;
    if (file_.tryLock(0)) return;
    keptElsewhere_ = file_.error() == QLockFile::LockFailedError;
}
