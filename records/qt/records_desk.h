// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The records in the game's windows: the store read from the user's data
// folder at start-up, the tracker between the windows and the game, and
// what the player sees of them: Continue at start-up, File → Open Recent,
// File → Levels... (Ctrl+L), the counts in the status bar, and a notice
// when the records cannot be read or written, or when another game keeps
// them (records_lock.h): this one then reads them and writes nothing.
#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QString>
#include <QStringList>

#include "records/qt/folder_storage.h"
#include "records/qt/records_lock.h"
#include "records/queued_storage.h"
#include "records/records_book.h"

class AttemptCounts;
class GameInput;
class HelpLog;
class PlayTracker;
class QMenu;
class QTemporaryFile;
class QtView;
class RandomSource;
class View;
struct StartRequest;

class RecordsDesk : public QObject {
public:
    // Reads the records kept in `folder`, and keeps them unless another game
    // that is running does.
    RecordsDesk(QtView& view, const QString& folder, std::function<Moment()> clock);
    ~RecordsDesk() override;

    // Sets up the tracker between the game and the view and random source it
    // would use otherwise; build the game with its view() and random().
    PlayTracker& track(View& view, RandomSource& random, const std::string& version);
    // `game` is what the windows deliver their events to; the menus of the
    // records deliver theirs there too.
    void drive(GameInput& game);

    // The start-up: the set played last, where it was left, unless the
    // command line names a set; a level it names is played there.
    bool startGame(const StartRequest& request);

    RecordsBook& book() { return book_; }
    PlayTracker& tracker() { return *tracker_; }
    // Where the front ends that offer help tell of its use.
    HelpLog& helpLog();
    const QString& folder() const { return folder_; }

    // Watch: how the best run is played, in a window of its own (tests
    // replace it).
    std::function<bool(const QString& program, const QStringList& arguments)> launch;

    // Waits until the records' files are written.
    void flush() { storage_.flush(); }

    // ---- the commands, as the menus run them ----
    void showLevelList();
    void openRecent(int index);
    void fillRecentMenu(QMenu* menu);

private:
    void addMenus();
    void refreshCounts();
    void showNotices();
    void playLevel(int level);
    // Plays a best run in a window of its own, where its level is now.
    void watch(const QString& run);

    QtView& view_;
    QString folder_;
    RecordsLock lock_;  // held until the last write is done
    FolderStorage files_;
    QueuedStorage storage_;  // the files written off the game's thread
    RecordsBook book_;
    std::unique_ptr<PlayTracker> tracker_;
    GameInput* game_ = nullptr;
    AttemptCounts* counts_ = nullptr;
    // Watch's copy of a run where the records are kept by another game.
    std::unique_ptr<QTemporaryFile> watchCopy_;
};
