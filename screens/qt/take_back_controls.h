// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Taking moves back, in the main window's File menu: Undo (Backspace,
// Ctrl+Z), Rewind (held Shift+Backspace: time runs backwards at twice the
// timers' pace, the board shown at every step) and Redo (Ctrl+Y,
// Ctrl+Shift+Z), greyed where nothing can be taken back or redone; and the
// note that the world waits after a move taken back, in the status bar or
// over the board when the bar is off.
#pragma once

#include <functional>

#include <QObject>
#include <QTimer>

class GameInput;
class MainWindow;
class QAction;
class QKeyEvent;
class QLabel;

class TakeBackControls : public QObject {
    Q_OBJECT
public:
    // `worldTimer` gives the pace of play: a rewind step takes half its period.
    TakeBackControls(MainWindow& window, GameInput& game, const QTimer& worldTimer);
    ~TakeBackControls() override;

    QAction* undoAction() const { return undo_; }
    QAction* rewindAction() const { return rewind_; }
    QAction* redoAction() const { return redo_; }
    bool rewinding() const { return stepper_.isActive(); }
    // The words that say the world waits, as shown now (empty when it goes on).
    QString heldNote() const;

    // The actions and the note as the game now stands.
    void refresh();
    // Called after each move taken back or redone, to show the game as it
    // now stands (refresh() when none is set).
    std::function<void()> afterMove;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startRewind();
    void rewindStep();
    void stopRewind();
    bool isRewindKey(const QKeyEvent* key) const;
    void moved();
    void showHeld();

    MainWindow& window_;
    GameInput& game_;
    const QTimer& worldTimer_;
    QAction* undo_;
    QAction* rewind_;
    QAction* redo_;
    QTimer stepper_;
    bool rewindKeyDown_ = false;
    QLabel* overlay_;  // over the board, for when the status bar is off
};
