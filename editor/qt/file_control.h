// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The editor's files: New, Open, Save, Save As and the recent files, the
// question before unsaved changes are dropped, and the messages when a file
// cannot be opened or saved. Nothing is written to the set's file but what
// the designer asks to save, and a save is whole or not at all. Nothing is
// lost either: unsaved edits go to a recovery file every few seconds, offered
// back after a crash, and a file another program changes is noticed at once
// and again before saving over it.
#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QStringList>

#include "editor/level_set_document.h"
#include "editor/recovery_store.h"

class QFileSystemWatcher;
class QTimer;
class QWidget;

class FileControl : public QObject {
    Q_OBJECT
public:
    FileControl(LevelSetDocument& document, QWidget* window);

    // The file being edited; empty for a new set never saved.
    QString path() const { return path_; }
    // Its file name, or "Untitled.txt".
    QString fileName() const;

    // Each returns whether it went through (false: cancelled, or failed
    // with a message shown).
    bool newSet();
    bool open();
    bool openPath(const QString& path);
    bool save();
    bool saveAs();
    // Before the set is dropped: Save / Discard / Cancel when it has
    // unsaved changes. True when it may be dropped.
    bool maybeSave();

    // The bytes of the file last opened, as they were read (empty for a new
    // set): the checker's findings are those of the file until it changes.
    const std::string& readBytes() const { return readBytes_; }

    QStringList recentFiles() const;
    void clearRecentFiles();

    // ---- never losing work ----
    // Writes the recovery file now if the edits changed since it was last
    // written (the timer does so every few seconds).
    void keepRecovery();
    RecoveryStore& recovery() { return recovery_; }
    // Offers back the edits of an editor that ended before saving them: true
    // when they were recovered.
    bool offerRecovery();
    // The designer chose to drop the edits (or they are saved): the recovery
    // file goes.
    void dropRecovery() { recovery_.discard(); }
    // Looks whether the file on disk is still the one last read or saved,
    // and asks what to do when it is not; called as soon as it changes.
    void checkDisk();

    static constexpr int kRecoveryMs = 3000;
    // How long a file that disappears may stay away before it is taken as
    // removed.
    static constexpr int kGoneMs = 300;

    // The dialogs that ask for a path; tests replace them. Empty: cancelled.
    std::function<QString()> askOpenPath;
    std::function<QString(const QString& suggested)> askSavePath;
    // What to do about a file another program changed: true reloads it
    // (or, before a save, writes over it); told that it was removed, only
    // said. Tests replace it.
    enum class DiskQuestion { WhileEditing, BeforeSaving, Removed };
    std::function<bool(DiskQuestion)> askAboutDisk;

    static constexpr int kRecentFiles = 8;

signals:
    // A set was opened or started: show its first level.
    void setReplaced();
    // The file's path or the unsaved mark may have changed.
    void titleChanged();
    void status(const QString& text);

private:
    bool saveTo(const QString& path);
    void remember(const QString& path);
    // The set's file is now `path`, holding `bytes` as the editor knows it.
    void follow(const QString& path, std::string bytes);
    // Whether the file differs from what the editor last read or wrote.
    bool changedOnDisk() const;

    LevelSetDocument& document_;
    QWidget* window_;
    QString path_;
    std::string readBytes_;
    // The file as the editor last read or wrote it.
    std::string diskBytes_;
    // The designer kept their edits over a changed file: asked again before saving.
    bool keptOverChange_ = false;
    bool askingAboutDisk_ = false;
    bool removedFromDisk_ = false;
    QFileSystemWatcher* watcher_;
    RecoveryStore recovery_;
    QTimer* recoveryTimer_;
    bool recoveryStale_ = false;
};
