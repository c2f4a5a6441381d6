// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Plays a script (a recorded game, say) back in the game's windows at the
// pace it was played: each world and hold-switch tick 75 ms after the one
// before it, each credits tick 50 ms, each step of a rewind half a tick, a message box open for the ticks that
// ran inside it and at least a moment. The timers' own ticks wait meanwhile,
// and the script's draws stand in for the clock's. A key pressed (or a click)
// stops the replay and hands the game, as it then is, to the player.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include "play/random_source.h"
#include "replay/proof_stamp.h"
#include "replay/script_random.h"

class GameInput;
class QEventLoop;
class QtView;

// The game's random source while a replay runs: the script's draws while it
// decides them, the clock's once the player has the game.
class ReplayRandom : public RandomSource {
public:
    explicit ReplayRandom(RandomSource& live) : live_(live) {}
    double draw() override;
    void reseed() override { live_.reseed(); }
    void saveState(Bytes& out) const override
    {
        script_.saveState(out);
        live_.saveState(out);
    }
    const std::uint8_t* restoreState(const std::uint8_t* data) override
    {
        return live_.restoreState(script_.restoreState(data));
    }
    std::uint64_t stateStamp() const override { return script_.stateStamp() * 0x9E3779B97F4A7C15ull ^ live_.stateStamp(); }

    ScriptRandom& script() { return script_; }
    bool scripted = true;
    // Called when the script decides no draw: the replay cannot go on.
    std::function<void()> ranOut;

private:
    RandomSource& live_;
    ScriptRandom script_;
};

class WindowReplay : public QObject {
public:
    // `start` is the start-up level load with its window.
    WindowReplay(QtView& view, GameInput& game, ReplayRandom& random, std::function<bool()> start);
    ~WindowReplay() override;

    // Reads the script at `path`; returns what is wrong with it, or nothing.
    QString load(const QString& path);
    // Plays it from the event loop; returns when it has ended, or when the
    // player has taken over and every box the replay had opened is closed.
    void play();
    bool playing() const { return playing_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Line {
        int number;
        QString text;
    };
    void execute(const Line& line);
    void playEvent(const QString& word, const QString& rest);
    void check(const Line& line, const QString& rest);
    // A best run on a level that has changed since is not played on.
    void checkStamp();
    bool runBoxCommands();
    // Waits until `due` ms of the replay's clock; false when stopped.
    bool waitUntil(qint64 due);
    void handOver(const QString& why);

    QtView& view_;
    GameInput& game_;
    ReplayRandom& random_;
    std::function<bool()> start_;
    QString path_;
    std::vector<Line> lines_;
    std::vector<Line> duringBox_;
    bool playing_ = false;
    bool started_ = false;
    QElapsedTimer clock_;
    qint64 nextWorld_ = 0;
    qint64 nextHold_ = 0;
    qint64 nextCredits_ = 0;
    QEventLoop* waiting_ = nullptr;
    std::optional<ProofStamp> stamp_;
};
