// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/pad_buttons.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QMenu>
#include <QPushButton>
#include <QSettings>

#include "screens/qt/gamepad_input.h"
#include "screens/qt/key_actions.h"
#include "screens/qt/main_window.h"

namespace {

QString text(const char* source)
{
    return QCoreApplication::translate("PadButtons", source);
}

// The button's name in the settings file, and as the dialog shows it.
const char* keyName(PadButton b)
{
    switch (b) {
    case PadButton::A: return "a";
    case PadButton::B: return "b";
    case PadButton::X: return "x";
    case PadButton::Y: return "y";
    case PadButton::Back: return "back";
    case PadButton::Start: return "start";
    case PadButton::LeftShoulder: return "leftShoulder";
    case PadButton::RightShoulder: return "rightShoulder";
    default: return "";
    }
}

QString shownName(PadButton b)
{
    switch (b) {
    case PadButton::A: return text("A");
    case PadButton::B: return text("B");
    case PadButton::X: return text("X");
    case PadButton::Y: return text("Y");
    case PadButton::Back: return text("Back");
    case PadButton::Start: return text("Start");
    case PadButton::LeftShoulder: return text("Left shoulder");
    case PadButton::RightShoulder: return text("Right shoulder");
    default: return {};
    }
}

// A default action the game does not have yet, as the dialog lists it.
QString comingText(const QString& action)
{
    if (action == QLatin1String("undo")) return text("Undo");
    if (action == QLatin1String("pause")) return text("Pause");
    return action;
}

// An action a button may stand for: one of the key table's, or a default
// the table does not have yet (undo, pause), which does nothing until then.
bool bindable(const QString& action, PadButton b)
{
    return action.isEmpty() || keyActionNamed(action) || action == GamepadInput::defaultBinding(b);
}

}  // namespace

PadButtonsDialog::PadButtonsDialog(const GamepadInput& pads, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(text("Gamepad Buttons"));
    auto* form = new QFormLayout(this);
    for (const PadButton b : kBindableButtons) {
        auto* box = new QComboBox(this);
        box->setObjectName(QStringLiteral("pad_") + QLatin1String(keyName(b)));
        box->addItem(text("(nothing)"), QString());
        for (const KeyAction& action : keyActions()) box->addItem(action.shownText(), QString::fromLatin1(action.name));
        const QString fallback = GamepadInput::defaultBinding(b);
        if (!fallback.isEmpty() && box->findData(fallback) < 0) box->addItem(comingText(fallback), fallback);
        box->setCurrentIndex(qMax(0, box->findData(pads.binding(b))));
        form->addRow(shownName(b), box);
        choices_[b] = box;
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                         QDialogButtonBox::RestoreDefaults, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this, [this] {
        for (const auto& [b, box] : choices_) box->setCurrentIndex(qMax(0, box->findData(GamepadInput::defaultBinding(b))));
    });
    form->addRow(buttons);
}

std::map<PadButton, QString> PadButtonsDialog::bindings() const
{
    std::map<PadButton, QString> out;
    for (const auto& [b, box] : choices_) out[b] = box->currentData().toString();
    return out;
}

void addGamepadMenu(MainWindow& window, GamepadInput& pads, QSettings& settings)
{
    const QString group = QStringLiteral("pad/");
    for (const PadButton b : kBindableButtons) {
        const QString key = group + QLatin1String(keyName(b));
        if (!settings.contains(key)) continue;
        const QString action = settings.value(key).toString();
        if (bindable(action, b)) pads.setBinding(b, action);
    }
    QAction* item = window.menu(QStringLiteral("mnuSettings"), text("&Settings"))->addAction(text("&Gamepad Buttons..."));
    item->setObjectName(QStringLiteral("mnuPadButtons"));
    QObject::connect(item, &QAction::triggered, &window, [&window, &pads, &settings, group] {
        PadButtonsDialog dialog(pads, &window);
        if (dialog.exec() == QDialog::Accepted) {
            for (const auto& [b, action] : dialog.bindings()) {
                pads.setBinding(b, action);
                // Only what differs from the defaults is written.
                const QString key = group + QLatin1String(keyName(b));
                if (action == GamepadInput::defaultBinding(b)) settings.remove(key);
                else settings.setValue(key, action);
            }
            settings.sync();
        }
        window.activateWindow();
    });
}
