// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The player's own choices beyond the zoom and the status bar: the world's
// speed, floors drawn under objects, colour marks, and the keys (Settings →
// Keys). Each has its menu items, is remembered in the game's settings file,
// and is left as the game has it when never chosen.
#pragma once

#include <functional>

#include <QObject>

#include "screens/qt/key_bindings.h"

class QAction;
class QActionGroup;
class QMenu;
class QSettings;
class QtView;

// The world's speeds the View menu offers, in percent of the game's own.
inline constexpr int kWorldSpeeds[] = {100, 75, 50};

class PlayerOptions : public QObject {
    Q_OBJECT
public:
    // Reads the choices from `settings`, adds their menu items to the main
    // window of `view` and applies them; writes each change to `settings`.
    PlayerOptions(QtView& view, QSettings& settings);

    int worldSpeed() const { return speed_; }
    void setWorldSpeed(int percent);
    // Told at once and at every change whether the world runs slower than
    // its own pace: the records keep a win played so with the bests that
    // had help.
    void onSlowerWorld(std::function<void(bool slower)> tell);
    void showFloorsUnderObjects(bool shown);
    void showColourMarks(bool shown);
    void setKeyBindings(const KeyBindings& bindings);
    // Settings → Keys: the dialog, and its keys kept once it is accepted.
    void editKeys();

private:
    void addMenus();
    // A switch of the View menu that `apply` turns on and off.
    QAction* addSwitch(QMenu* menu, const char* objectName, const QString& text, void (PlayerOptions::*apply)(bool));
    // A switch is written only while it is on.
    void keep(const QString& key, bool on);

    QtView& view_;
    QSettings& settings_;
    int speed_ = 100;
    QActionGroup* speeds_ = nullptr;
    QAction* floors_ = nullptr;
    QAction* marks_ = nullptr;
    std::function<void(bool)> tellSlower_;
};
