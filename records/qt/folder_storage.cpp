// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "records/qt/folder_storage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "editor/save_file.h"

// Keeps each records entry as a file whose path is the entry's name joined to folder_. Reading,
// writing, removing and setting aside all find their file through pathOf. Failures to read, write
// or set aside come back as text; remove reports nothing.
FolderStorage::FolderStorage(QString folder) : folder_(std::move(folder)) {}

QString FolderStorage::defaultFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Brimvale"));
}

QString FolderStorage::pathOf(const std::string& entry) const
{
    return QDir(folder_).filePath(QString::fromStdString(entry));
}

std::string FolderStorage::where() const
{
    return QDir::toNativeSeparators(folder_).toStdString();
}

RecordsStorage::Read FolderStorage::read(const std::string& entry)
{
    QFile file(pathOf(entry));
    // A missing file is told apart from one that cannot be read: it gives a default Read, not
    // Failed.
    if (!file.exists()) return {};
    if (!file.open(QIODevice::ReadOnly)) return {Read::Status::Failed, {}, file.errorString().toStdString()};
    const QByteArray bytes = file.readAll();
    // readAll returns what it got even when reading breaks off, so the error is checked before the
    // bytes count as found.
    if (file.error() != QFileDevice::NoError) return {Read::Status::Failed, {}, file.errorString().toStdString()};
    return {Read::Status::Found, bytes.toStdString(), {}};
}

std::optional<std::string> FolderStorage::write(const std::string& entry, const std::string& bytes)
{
    const QString path = pathOf(entry);
    // The parent of the entry's own path is made, so an entry named with a subfolder works too.
    if (!QDir().mkpath(QFileInfo(path).path()))
        return "the folder " + QDir::toNativeSeparators(QFileInfo(path).path()).toStdString() + " cannot be made";
    // Written whole, as the editor saves a level set.
    if (std::string why = saveAtomically(path.toStdString(), bytes); !why.empty()) return why;
    return std::nullopt;
}

void FolderStorage::remove(const std::string& entry)
{
    QFile::remove(pathOf(entry));
}

std::optional<std::string> FolderStorage::keepAside(const std::string& entry, const std::string& aside)
{
    QFile file(pathOf(entry));
    const QString target = pathOf(aside);
    // QFile::rename does not replace an existing file, so an earlier file set aside goes first. If
    // it cannot be removed, the rename fails and its reason is returned.
    if (QFile::exists(target)) QFile::remove(target);
    if (!file.rename(target)) return file.errorString().toStdString();
    return std::nullopt;
}
