// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The whole way played as a preview on the board: the boards of a route's
// replay, one world tick of the game's timer each, the world held while it
// plays. It shows the replay's boards and never touches the game: when it
// ends, or the player stops it with any key (taken for that alone), the
// board shows the game as it was, and the world goes on.
#pragma once

#include <QObject>
#include <QTimer>

#include "hints/route_play.h"

class GameInput;
class MainWindow;

class HintPreview : public QObject {
    Q_OBJECT
public:
    HintPreview(MainWindow& window, GameInput& game);
    ~HintPreview() override;

    // Plays `play` from its move `fromStep`, a frame every `periodMs`, a
    // move in ticksPerMove + 1 of them.
    void start(const RoutePlay& play, std::size_t fromStep, int ticksPerMove, int periodMs);
    void stop();
    bool playing() const { return timer_.isActive(); }
    // The move the board shows now.
    std::size_t step() const { return shownStep_; }

signals:
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void advance();
    void show(const Board& board);

    MainWindow& window_;
    GameInput& game_;
    QTimer timer_;
    std::vector<RouteFrame> frames_;
    std::vector<int> when_;  // each frame's time, in periods from the start
    std::size_t next_ = 0;
    int now_ = 0;
    int end_ = 0;  // when the preview ends: a while after the last frame
    std::size_t shownStep_ = 0;
    const Board* shown_ = nullptr;
};
