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

// The translators' context of this file's words.
struct PadButtonsTexts {
    // Gives the struct a static tr(), so the free functions and lambdas below can translate
    // without a QObject at hand.
    Q_DECLARE_TR_FUNCTIONS(PadButtons)
};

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
    // A button added to kBindableButtons needs a case of its own above: with the empty name its
    // settings key would be just "pad/", shared with every other unnamed button.
    default: return "";
    }
}

// Translated, unlike keyName, whose words must stay the same in every language because saved
// settings are found by them.
QString shownName(PadButton b)
{
    switch (b) {
    case PadButton::A: return PadButtonsTexts::tr("A");
    case PadButton::B: return PadButtonsTexts::tr("B");
    case PadButton::X: return PadButtonsTexts::tr("X");
    case PadButton::Y: return PadButtonsTexts::tr("Y");
    case PadButton::Back: return PadButtonsTexts::tr("Back");
    case PadButton::Start: return PadButtonsTexts::tr("Start");
    case PadButton::LeftShoulder: return PadButtonsTexts::tr("Left shoulder");
    case PadButton::RightShoulder: return PadButtonsTexts::tr("Right shoulder");
    default: return {};
    }
}

// A default action the game does not have yet, as the dialog lists it.
QString comingText(const QString& action)
{
    if (action == QLatin1String("undo")) return PadButtonsTexts::tr("Undo");
    if (action == QLatin1String("pause")) return PadButtonsTexts::tr("Pause");
    return action;
}

// An action a button may stand for: one of the key table's, or a default
// the table does not have yet (undo, pause), which does nothing until then.
bool bindable(const QString& action, PadButton b)
{
    // Empty means the player chose "(nothing)". A default missing from the key table passes only
    // for the button that has it as its default, since only that button's box lists it.
    return action.isEmpty() || keyActionNamed(action) || action == GamepadInput::defaultBinding(b);
}

}  // namespace

// The boxes start from the bindings in `pads` but never change them; the caller reads bindings()
// after the dialog is accepted.
PadButtonsDialog::PadButtonsDialog(const GamepadInput& pads, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(PadButtonsTexts::tr("Gamepad Buttons"));
    auto* form = new QFormLayout(this);
    for (const PadButton b : kBindableButtons) {
        auto* box = new QComboBox(this);
        box->setObjectName(QStringLiteral("pad_") + QLatin1String(keyName(b)));
        // Kept first, at index 0, because the lookups below fall back on that index.
        box->addItem(PadButtonsTexts::tr("(nothing)"), QString());
        for (const KeyAction& action : keyActions()) box->addItem(action.shownText(), QString::fromLatin1(action.name));
        const QString fallback = GamepadInput::defaultBinding(b);
        // The search avoids listing the default twice when the key table already holds it.
        if (!fallback.isEmpty() && box->findData(fallback) < 0) box->addItem(comingText(fallback), fallback);
        // findData gives -1 for an action the box does not list, which qMax turns into 0,
        // "(nothing)".
        box->setCurrentIndex(qMax(0, box->findData(pads.binding(b))));
        form->addRow(shownName(b), box);
        choices_[b] = box;
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                         QDialogButtonBox::RestoreDefaults, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // This button neither accepts nor rejects the dialog: it only resets the boxes, and Cancel
    // still drops the change.
    connect(buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this, [this] {
        for (const auto& [b, box] : choices_) box->setCurrentIndex(qMax(0, box->findData(GamepadInput::defaultBinding(b))));
    });
    form->addRow(buttons);
}

std::map<PadButton, QString> PadButtonsDialog::bindings() const
{
    std::map<PadButton, QString> out;
    // The item's data is the action's name; its text is translated and could not be looked up
    // again.
    for (const auto& [b, box] : choices_) out[b] = box->currentData().toString();
    return out;
}

// The menu item's handler keeps references to `pads` and `settings`, so both must live as long as
// the item can be triggered.
void addGamepadMenu(MainWindow& window, GamepadInput& pads, QSettings& settings)
{
    const QString group = QStringLiteral("pad/");
    for (const PadButton b : kBindableButtons) {
        const QString key = group + QLatin1String(keyName(b));
        // A missing key leaves the button's binding as it is, while a key stored with an empty
        // text unbinds it.
        if (!settings.contains(key)) continue;
        const QString action = settings.value(key).toString();
        if (bindable(action, b)) pads.setBinding(b, action);
    }
    QAction* item = window.menu(QStringLiteral("mnuSettings"), PadButtonsTexts::tr("&Settings"))->addAction(PadButtonsTexts::tr("&Gamepad Buttons..."));
    item->setObjectName(QStringLiteral("mnuPadButtons"));
    QObject::connect(item, &QAction::triggered, &window, [&window, &pads, &settings, group] {
        PadButtonsDialog dialog(pads, &window);
        if (dialog.exec() == QDialog::Accepted) {
            for (const auto& [b, action] : dialog.bindings()) {
                pads.setBinding(b, action);
                // Only what differs from the defaults is written.
                const QString key = group + QLatin1String(keyName(b));
                // Choosing "(nothing)" for a button with a default stores an empty text, so the
                // choice survives a restart; choosing the default again removes the key.
                if (action == GamepadInput::defaultBinding(b)) settings.remove(key);
                else settings.setValue(key, action);
            }
            settings.sync();
        }
        window.activateWindow();
    });
}
