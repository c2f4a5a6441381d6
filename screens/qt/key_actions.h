// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Every command the player gives from the keyboard, in one table: the
// game's actions (a step, a shot, a restart) and every menu command, each
// with the name it is stored and mapped by, its text and its default keys.
// The keys the player binds (key_bindings.h) and a gamepad's buttons map to
// these names.
#pragma once

#include <vector>

#include <QKeySequence>
#include <QList>
#include <QString>

enum class ActionGroup { Play, File, Help, View, Settings };

struct KeyAction {
    const char* name;  // as stored in the settings, keys/NAME; never changes
    ActionGroup group;
    const char* text;  // as Settings → Keys lists it (for translation)
    QList<QKeySequence> defaults;
    // A game action: the key code the game's key dispatch takes (play/view.h);
    // 0 for a command that the window carries out itself.
    int gameKey = 0;
    // A menu command: the object name of its menu item; null otherwise.
    const char* menuItem = nullptr;

    QString shownText() const;
};

// In the order Settings → Keys shows them: the game's actions, then the
// menus' commands menu by menu.
const std::vector<KeyAction>& keyActions();
// The action called `name`; null when there is none.
const KeyAction* keyActionNamed(const QString& name);
QString groupText(ActionGroup group);
