// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/key_actions.h"

#include <QCoreApplication>

#include "play/view.h"

namespace {

// Makes a sequence of one key press, with or without modifiers; a plain Qt::Key converts to a
// QKeyCombination by itself, so both kinds of row can use it. Two calls in a row's list give two
// alternative keys, as with Return and Enter for the bomb, where a single QKeySequence built from
// both would mean one press after the other.
QKeySequence key(QKeyCombination combination)
{
    return QKeySequence(combination);
}

// The values follow the field order of KeyAction, so a row that ends after the game key has no
// menu item. Pause is in the Play group and yet has 0 and a menu item: the group alone does not
// tell a game action from a window command.
std::vector<KeyAction> makeTable()
{
    using G = ActionGroup;
    // Rows of one group must stay together, since KeysDialog starts a new heading whenever the
    // group changes from one row to the next. Names must differ, as KeyBindings uses them as map
    // keys. Default keys must differ too: its constructor copies them unchecked, and a key given
    // twice would go to the earlier row. Empty braces are a command that starts without a key.
    return {
        {"left", G::Play, QT_TRANSLATE_NOOP("KeyAction", "Move left"), {key(Qt::Key_Left)}, kKeyLeft},
        {"right", G::Play, QT_TRANSLATE_NOOP("KeyAction", "Move right"), {key(Qt::Key_Right)}, kKeyRight},
        {"up", G::Play, QT_TRANSLATE_NOOP("KeyAction", "Move up"), {key(Qt::Key_Up)}, kKeyUp},
        {"down", G::Play, QT_TRANSLATE_NOOP("KeyAction", "Move down"), {key(Qt::Key_Down)}, kKeyDown},
        {"fire", G::Play, QT_TRANSLATE_NOOP("KeyAction", "Fire the gun"), {key(Qt::Key_Space)}, kKeySpace},
        // Return on the main keys, Enter on the keypad.
        {"bomb", G::Play, QT_TRANSLATE_NOOP("KeyAction", "Set off a bomb"),
         {key(Qt::Key_Return), key(Qt::Key_Enter)}, kKeyEnter},
        {"restart", G::Play, QT_TRANSLATE_NOOP("KeyAction", "Restart the level"), {key(Qt::Key_R)}, kKeyR},
        {"pause", G::Play, QT_TRANSLATE_NOOP("KeyAction", "Pause"), {key(Qt::Key_P), key(Qt::Key_Pause)}, 0,
         "mnuPause"},

        {"open", G::File, QT_TRANSLATE_NOOP("KeyAction", "Open..."), {key(Qt::CTRL | Qt::Key_O)}, 0, "mnuOpen"},
        {"password", G::File, QT_TRANSLATE_NOOP("KeyAction", "Password"), {key(Qt::CTRL | Qt::Key_P)}, 0, "mnuPass"},
        {"levels", G::File, QT_TRANSLATE_NOOP("KeyAction", "Levels..."), {key(Qt::CTRL | Qt::Key_L)}, 0, "mnuLevels"},
        {"reset", G::File, QT_TRANSLATE_NOOP("KeyAction", "Reset"), {key(Qt::CTRL | Qt::Key_R)}, 0, "mnuReset"},
        // Taking moves back: Rewind runs while its keys are held.
        {"undo", G::File, QT_TRANSLATE_NOOP("KeyAction", "Undo"),
         {key(Qt::Key_Backspace), key(Qt::CTRL | Qt::Key_Z)}, 0, "mnuUndo"},
        {"rewind", G::File, QT_TRANSLATE_NOOP("KeyAction", "Rewind (hold)"), {key(Qt::SHIFT | Qt::Key_Backspace)}, 0,
         "mnuRewind"},
        {"redo", G::File, QT_TRANSLATE_NOOP("KeyAction", "Redo"),
         {key(Qt::CTRL | Qt::Key_Y), key(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}, 0, "mnuRedo"},
        // Ctrl+Q as the desktop's other programs quit.
        {"exit", G::File, QT_TRANSLATE_NOOP("KeyAction", "Exit"),
         {key(Qt::CTRL | Qt::Key_X), key(Qt::CTRL | Qt::Key_Q)}, 0, "mnuExit"},

        {"hint", G::Help, QT_TRANSLATE_NOOP("KeyAction", "Hint"), {key(Qt::Key_F1)}, 0, "mnuHint"},
        {"about", G::Help, QT_TRANSLATE_NOOP("KeyAction", "About"), {key(Qt::CTRL | Qt::Key_A)}, 0, "mnuAbout"},
        {"howToPlay", G::Help, QT_TRANSLATE_NOOP("KeyAction", "How to Play"), {key(Qt::CTRL | Qt::Key_H)}, 0,
         "mnuHow"},

        // Ctrl+= too: the key that "+" shares on most keyboards.
        {"zoomIn", G::View, QT_TRANSLATE_NOOP("KeyAction", "Zoom In"),
         {key(Qt::CTRL | Qt::Key_Plus), key(Qt::CTRL | Qt::Key_Equal)}, 0, "mnuZoomIn"},
        {"zoomOut", G::View, QT_TRANSLATE_NOOP("KeyAction", "Zoom Out"), {key(Qt::CTRL | Qt::Key_Minus)}, 0,
         "mnuZoomOut"},
        {"actualSize", G::View, QT_TRANSLATE_NOOP("KeyAction", "Actual Size"), {key(Qt::CTRL | Qt::Key_0)}, 0,
         "mnuActualSize"},
        {"fullScreen", G::View, QT_TRANSLATE_NOOP("KeyAction", "Full Screen"), {key(Qt::Key_F11)}, 0,
         "mnuFullScreen"},
        {"statusBar", G::View, QT_TRANSLATE_NOOP("KeyAction", "Status Bar"), {}, 0, "mnuStatusBar"},
        {"speed100", G::View, QT_TRANSLATE_NOOP("KeyAction", "Speed 100 %"), {}, 0, "mnuSpeed100"},
        {"speed75", G::View, QT_TRANSLATE_NOOP("KeyAction", "Speed 75 %"), {}, 0, "mnuSpeed75"},
        {"speed50", G::View, QT_TRANSLATE_NOOP("KeyAction", "Speed 50 %"), {}, 0, "mnuSpeed50"},
        {"floors", G::View, QT_TRANSLATE_NOOP("KeyAction", "Show Floors Under Objects"), {}, 0, "mnuFloors"},
        {"colourMarks", G::View, QT_TRANSLATE_NOOP("KeyAction", "Colour Marks"), {}, 0, "mnuColourMarks"},
        {"sound", G::View, QT_TRANSLATE_NOOP("KeyAction", "Sound"), {key(Qt::Key_M)}, 0, "mnuSound"},

        {"keys", G::Settings, QT_TRANSLATE_NOOP("KeyAction", "Keys..."), {}, 0, "mnuKeys"},
        {"padButtons", G::Settings, QT_TRANSLATE_NOOP("KeyAction", "Gamepad Buttons..."), {}, 0, "mnuPadButtons"},
        {"deadCheck", G::Settings, QT_TRANSLATE_NOOP("KeyAction", "Warn When a Level Can No Longer Be Won"), {}, 0,
         "mnuDeadCheck"},
        {"volume25", G::Settings, QT_TRANSLATE_NOOP("KeyAction", "Volume 25 %"), {}, 0, "mnuVolume25"},
        {"volume50", G::Settings, QT_TRANSLATE_NOOP("KeyAction", "Volume 50 %"), {}, 0, "mnuVolume50"},
        {"volume75", G::Settings, QT_TRANSLATE_NOOP("KeyAction", "Volume 75 %"), {}, 0, "mnuVolume75"},
        {"volume100", G::Settings, QT_TRANSLATE_NOOP("KeyAction", "Volume 100 %"), {}, 0, "mnuVolume100"},
    };
}

}  // namespace

QString KeyAction::shownText() const
{
    // Translated at each call and not in the table, so the text follows the translators installed
    // at that moment. The context must be the one the table's texts are marked with, or the lookup
    // finds nothing and gives back the English.
    return QCoreApplication::translate("KeyAction", text);
}

const std::vector<KeyAction>& keyActions()
{
    // Built on the first call and constant afterwards, so the pointers to rows that keyActionNamed
    // and KeyBindings hand out stay valid while the program runs.
    static const std::vector<KeyAction> table = makeTable();
    return table;
}

const KeyAction* keyActionNamed(const QString& name)
{
    // The match is exact, case included: "left" finds the first row, "Left" gives null.
    for (const KeyAction& action : keyActions())
        if (name == QLatin1String(action.name)) return &action;
    return nullptr;
}

QString groupText(ActionGroup group)
{
    switch (group) {
    case ActionGroup::Play: return QCoreApplication::translate("KeyAction", "Play");
    case ActionGroup::File: return QCoreApplication::translate("KeyAction", "File");
    case ActionGroup::Help: return QCoreApplication::translate("KeyAction", "Help");
    case ActionGroup::View: return QCoreApplication::translate("KeyAction", "View");
    case ActionGroup::Settings: break;
    }
    // Settings leaves the switch and ends here, as would a value outside the enumeration, so there
    // is a text on each path.
    return QCoreApplication::translate("KeyAction", "Settings");
}
