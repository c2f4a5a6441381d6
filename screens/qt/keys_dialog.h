// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Settings → Keys: every action of the key table with its keys; a key added
// by pressing it, a key removed, a layout for the four moves, the defaults
// back; a key that is already another action's is refused with a word.
#pragma once

#include <QDialog>

#include "screens/qt/key_bindings.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class KeysDialog : public QDialog {
    Q_OBJECT
public:
    explicit KeysDialog(const KeyBindings& bindings, QWidget* parent = nullptr);

    const KeyBindings& bindings() const { return bindings_; }
    // The action chosen in the list, by its name; empty for a heading.
    QString chosenAction() const;
    void chooseAction(const QString& name);
    // What the dialog last said, empty when all went well.
    QString problem() const;

    QTreeWidget* actions() const { return actions_; }
    QListWidget* chosenKeys() const { return keys_; }
    QComboBox* presets() const { return presets_; }
    QPushButton* usePresetButton() const { return usePreset_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* removeButton() const { return remove_; }
    QPushButton* resetButton() const { return reset_; }

private:
    void addKey();
    void removeKey();
    void usePreset(int index);
    void resetKeys();
    void say(const QString& problem);
    // The keys shown again after a change.
    void showKeys();

    KeyBindings bindings_;
    QTreeWidget* actions_;
    QListWidget* keys_;
    QComboBox* presets_;
    QPushButton* usePreset_;
    QPushButton* add_;
    QPushButton* remove_;
    QPushButton* reset_;
    QLabel* problem_;
};

// Asks for one key press for the action shown as `actionText`; the key, or
// an empty sequence when the player pressed Escape or closed the box.
QKeySequence askForKey(QWidget* parent, const QString& actionText);
