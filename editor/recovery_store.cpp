// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/recovery_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QUuid>

#include "editor/save_file.h"

namespace {

// Beside each recovery file NAME.txt: NAME.path (the file it was edited
// from) and NAME.lock (held by the editor that writes it).
QString sibling(const QString& file, const char* suffix)
{
    return file.chopped(4) + QLatin1String(suffix);
}

}  // namespace

RecoveryStore::RecoveryStore(QString folder) : folder_(std::move(folder)) {}

// An editor that ends in order has saved or dropped its edits.
RecoveryStore::~RecoveryStore()
{
    discard();
}

std::string RecoveryStore::write(const std::string& bytes, const QString& originalPath)
{
    if (file_.isEmpty()) {
        if (!QDir().mkpath(folder_)) return "no folder " + folder_.toStdString();
        const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QString file = QDir(folder_).filePath(name + QStringLiteral(".txt"));
        auto lock = std::make_unique<QLockFile>(sibling(file, ".lock"));
        lock->setStaleLockTime(0);
        if (!lock->tryLock()) return "the recovery file's lock could not be taken";
        lock_ = std::move(lock);
        file_ = file;
    }
    if (std::string why = saveAtomically(sibling(file_, ".path").toStdString(), originalPath.toStdString()); !why.empty())
        return why;
    return saveAtomically(file_.toStdString(), bytes);
}

void RecoveryStore::discard()
{
    if (file_.isEmpty()) return;
    QFile::remove(file_);
    QFile::remove(sibling(file_, ".path"));
    file_.clear();
    lock_.reset();  // removes the lock file
}

std::vector<RecoveryStore::LeftBehind> RecoveryStore::leftBehind() const
{
    std::vector<LeftBehind> out;
    const QFileInfoList files = QDir(folder_).entryInfoList({QStringLiteral("*.txt")}, QDir::Files, QDir::Time);
    for (const QFileInfo& info : files) {
        const QString file = info.absoluteFilePath();
        if (file == file_) continue;
        // A lock still held is a running editor's; a dead editor's is stale.
        QLockFile lock(sibling(file, ".lock"));
        lock.setStaleLockTime(0);
        if (!lock.tryLock()) continue;
        lock.unlock();
        QFile path(sibling(file, ".path"));
        const QString original = path.open(QIODevice::ReadOnly) ? QString::fromUtf8(path.readAll()) : QString();
        out.push_back({file, original, info.lastModified()});
    }
    return out;
}

std::string RecoveryStore::take(const LeftBehind& left)
{
    QFile file(left.file);
    std::string bytes;
    if (file.open(QIODevice::ReadOnly)) bytes = file.readAll().toStdString();
    remove(left);
    return bytes;
}

void RecoveryStore::remove(const LeftBehind& left)
{
    QFile::remove(left.file);
    QFile::remove(sibling(left.file, ".path"));
    // The dead editor's lock, taken over and let go, goes with them.
    QLockFile lock(sibling(left.file, ".lock"));
    lock.setStaleLockTime(0);
    if (lock.tryLock()) lock.unlock();
}
