// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The game's side of the level editor's Test-Play: the editor keeps one
// game window and sends it each level to play as a line on standard input,
// ZOOM, LEVEL, SHOWN-AS and FILE between tabs. The level is opened as
// File > Open and Password would, once no box is open.
#pragma once

#include <QObject>
#include <QString>

class GameInput;
struct GameState;
class QSocketNotifier;
class QtView;

class TestPlayLink : public QObject {
    Q_OBJECT
public:
    // `state` is the game's own, where the name its messages use is kept.
    TestPlayLink(QtView& view, GameInput& game, GameState& state, QObject* parent = nullptr);

    // One line of the editor's: false when it is not one.
    bool play(const QString& line);

private:
    void readLines();
    void playWhenFree();

    QtView& view_;
    GameInput& game_;
    GameState& state_;
    QSocketNotifier* input_;
    QByteArray partial_;
    QStringList waiting_;
};
