// The editor's files: New, Open, Save, Save As and the recent files, the
// question before unsaved changes are dropped, and the messages when a file
// cannot be opened or saved. Nothing is written but what the designer asks
// to save, and a save is whole or not at all.
#pragma once

#include <functional>

#include <QObject>
#include <QStringList>

#include "editor/level_set_document.h"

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

    // The dialogs that ask for a path; tests replace them. Empty: cancelled.
    std::function<QString()> askOpenPath;
    std::function<QString(const QString& suggested)> askSavePath;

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

    LevelSetDocument& document_;
    QWidget* window_;
    QString path_;
    std::string readBytes_;
};
