// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Pause: P, the Pause key or View → Pause holds the world (both timers' ticks
// wait), dims the board and says "Paused" over it; any key goes on, and is
// taken for that alone. Built on the game's world hold, beside its other
// reasons to wait (a move taken back, say), each of which ends on its own.
#pragma once

#include <QObject>

class GameInput;
class MainWindow;
class QAction;
class QLabel;
class QWidget;

class PauseControl : public QObject {
    Q_OBJECT
public:
    PauseControl(MainWindow& window, GameInput& game);
    ~PauseControl() override;

    bool paused() const;
    void pause();
    void goOn();
    QAction* pauseAction() const { return action_; }
    // The dimmed cover over the board, shown while paused.
    QLabel* cover() const { return cover_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show();

    MainWindow& window_;
    QWidget* board_;
    GameInput& game_;
    QAction* action_;
    QLabel* cover_;
    // As the world hold last said, so that no event asks a game that has
    // ended and gone.
    bool paused_ = false;
};
