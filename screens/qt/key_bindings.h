// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The keys the player has given each action of the key table
// (key_actions.h): several keys an action, never one key for two; the
// defaults until changed, and kept in the settings file.
#pragma once

#include <map>

#include <QKeySequence>
#include <QList>
#include <QString>

struct KeyAction;
class QSettings;

// The layouts of keys for the four moves that Settings → Keys offers.
enum class MovePreset { Arrows, Wasd, Hjkl, Keypad };
QString presetText(MovePreset preset);

class KeyBindings {
public:
    // Every action with its default keys.
    KeyBindings();

    QList<QKeySequence> keys(const QString& action) const;
    // Gives `action` one more key. Returns why it is refused (the key is
    // another action's, or belongs to the windows), or nothing when done.
    QString add(const QString& action, const QKeySequence& key);
    void remove(const QString& action, const QKeySequence& key);
    // The four moves on the preset's keys (the arrows stay beside letters
    // and the keypad). Refused, changing nothing, when one of its keys is
    // another action's.
    QString usePreset(MovePreset preset);
    void reset() { *this = KeyBindings(); }
    bool operator==(const KeyBindings&) const = default;

    // The action a key press is for, as the window receives it: the keys as
    // pressed; then without the keypad's mark (a keypad arrow with Num Lock
    // off is an arrow); then, for the play's actions, without any modifier,
    // so that a step with Shift or Ctrl held still steps. Null: no action.
    const KeyAction* actionFor(QKeyCombination pressed) const;

    // Missing or unreadable entries are an action's defaults; a stored key
    // that another action already has (its default, or an earlier action's
    // stored key) is dropped, as is one the windows keep.
    static KeyBindings read(QSettings& settings);
    // Only the actions whose keys differ from their defaults are written.
    void write(QSettings& settings) const;

private:
    const KeyAction* owner(const QKeySequence& key) const;

    std::map<QString, QList<QKeySequence>> keys_;
};
