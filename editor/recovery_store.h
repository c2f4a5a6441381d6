// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Unsaved edits kept in the editor's data folder every few seconds, so that
// a crash or a kill loses no more than the last few: each running editor has
// a recovery file of its own, held by a lock while it runs, and removed once
// its edits are saved or dropped. A file whose editor is gone is offered back
// at the next start.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QDateTime>
#include <QString>

class QLockFile;

class RecoveryStore {
public:
    // `folder` is made when first written to.
    explicit RecoveryStore(QString folder);
    ~RecoveryStore();

    // This editor's recovery file now holds `bytes`, the set as it would be
    // saved, edited from `originalPath` (empty for a set never saved).
    // Returns why it could not be written, or empty.
    std::string write(const std::string& bytes, const QString& originalPath);
    // The edits were saved or dropped: nothing to recover.
    void discard();
    bool holdsEdits() const { return !file_.isEmpty(); }

    struct LeftBehind {
        QString file;          // the set as it would have been saved
        QString originalPath;  // what it was edited from; empty: a new set
        QDateTime written;
    };
    // The recovery files of editors no longer running, newest first.
    std::vector<LeftBehind> leftBehind() const;
    // Reads and removes one of them.
    static std::string take(const LeftBehind& left);
    static void remove(const LeftBehind& left);

private:
    QString folder_;
    QString file_;
    std::unique_ptr<QLockFile> lock_;
};
