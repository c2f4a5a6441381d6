// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Settings -> Gamepad Buttons: which action of the key table each button of
// a gamepad stands for (the D-pad and the left stick always move); the
// defaults until changed, and the changes kept in the settings file as
// pad/BUTTON=ACTION.
#pragma once

#include <map>

#include <QDialog>
#include <QString>

#include "screens/qt/gamepad_source.h"

class GamepadInput;
class MainWindow;
class QComboBox;
class QSettings;

// The buttons that can be given an action, in the order the dialog lists them.
inline constexpr PadButton kBindableButtons[] = {PadButton::A,     PadButton::B,         PadButton::X,
                                                 PadButton::Y,     PadButton::Back,      PadButton::Start,
                                                 PadButton::LeftShoulder, PadButton::RightShoulder};

class PadButtonsDialog : public QDialog {
    Q_OBJECT
public:
    PadButtonsDialog(const GamepadInput& pads, QWidget* parent = nullptr);

    // Each button's action as chosen; empty for none.
    std::map<PadButton, QString> bindings() const;
    QComboBox* choice(PadButton button) const { return choices_.at(button); }

private:
    std::map<PadButton, QComboBox*> choices_;
};

// Gives `pads` the buttons the settings keep and adds the menu item.
void addGamepadMenu(MainWindow& window, GamepadInput& pads, QSettings& settings);
