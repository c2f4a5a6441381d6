// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Gamepads as the game's actions: the D-pad and the left stick move (held,
// they repeat as a held key does), A fires, B sets off a bomb, X restarts,
// Back undoes and Start pauses (each by its menu item, File -> Undo, until
// the key table has it; pause once the game has it). A button
// stands for an action of the key table (key_actions.h), not for a key, so
// the player's keys and the pad's buttons are set apart. On the main window
// an action is carried out as its keys would do it; while a box, the help or
// the credits have the keyboard, the pad presses the action's first default
// key there (A, as Space, takes a box's OK); while another program has the
// keyboard the pads are left alone. Pads may be plugged and unplugged at any
// time; they are polled every few milliseconds from the game's thread,
// without ever waiting.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QObject>
#include <QString>
#include <QTimer>

#include "screens/qt/gamepad_source.h"

class MainWindow;

class GamepadInput : public QObject {
    Q_OBJECT
public:
    static constexpr int kPollMs = 10;
    // A held direction repeats as a held key does: once at once, again after
    // the delay, then at the rate.
    static constexpr int kRepeatDelayMs = 300;
    static constexpr int kRepeatMs = 120;
    // How far the stick must lean to count as a direction, and how far back
    // it must come to let go (so that a stick held near the line does not
    // flutter).
    static constexpr int kLean = 16384;
    static constexpr int kLetGo = 8192;

    GamepadInput(MainWindow& main, std::unique_ptr<GamepadSource> source, QObject* parent = nullptr);

    // The action a button stands for, by its name in the key table; empty
    // for none. The D-pad's buttons always move.
    QString binding(PadButton button) const;
    void setBinding(PadButton button, const QString& action);
    static QString defaultBinding(PadButton button);
    int padsPlugged() const { return static_cast<int>(pads_.size()); }

    // One poll, as the timer makes every kPollMs; the clock in milliseconds
    // (a test steps its own).
    void pollNow();
    std::function<qint64()> clock;

signals:
    // An action a pad gave, and whether a window of the game took it.
    void actionFromPad(const QString& action, bool taken);
    void padsChanged(int plugged);

private:
    enum Way { Up, Down, Left, Right, kWays };
    struct Pad {
        std::array<bool, kWays> dpad{};
        std::array<bool, kWays> stick{};
    };
    void handle(const PadEvent& e);
    void lean(Pad& pad, PadAxis axis, int value);
    // Which way the pads now hold, the one pressed last winning.
    void directionsChanged();
    void perform(const QString& action);

    MainWindow& main_;
    std::unique_ptr<GamepadSource> source_;
    QTimer timer_;
    std::map<int, Pad> pads_;
    std::map<PadButton, QString> bindings_;
    // The ways held, in the order they were pressed.
    std::vector<Way> held_;
    qint64 nextRepeat_ = 0;
};
