// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/qt/scratch_copies.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "editor/level_set_writer.h"
#include "editor/save_file.h"

namespace {

// The translators' context of this file's words.
struct ScratchCopiesTexts {
    Q_DECLARE_TR_FUNCTIONS(ScratchCopies)
};

}  // namespace

ScratchCopies::ScratchCopies() = default;
// Defined here, where QTemporaryDir is a complete type: the header only declares it, and the
// unique_ptr could not delete it there.
ScratchCopies::~ScratchCopies() = default;

QString ScratchCopies::write(const LevelSetDocument& document, const QString& fileName, QString& why)
{
    // Made at the first copy and reused by later ones; Qt replaces the XXXXXX with characters that
    // make the name unique.
    if (!folder_) folder_ = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("brimvale-editor-XXXXXX")));
    if (!folder_->isValid()) {
        why = ScratchCopiesTexts::tr("no temporary folder: %1").arg(folder_->errorString());
        return {};
    }
    // Counted up before use, so copies go to "1", "2" and so on, and two with the same file name
    // do not collide.
    const QString sub = QString::number(++copies_);
    QDir(folder_->path()).mkpath(sub);
    const QString copy = QDir(folder_->path()).filePath(sub + QLatin1Char('/') + fileName);
    if (const std::string failed = saveAtomically(copy.toStdString(), writeLevelSet(document.contents()).bytes);
        !failed.empty()) {
        why = QString::fromStdString(failed);
        return {};
    }
    return copy;
}
