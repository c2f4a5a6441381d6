// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Every window, menu and box of the game and of the level editor, opened
// one after another as a player opens them, each handed to a visitor while
// it is on the screen: what the tests of the languages read and what their
// screenshots show. Build the tour in the language to see, after speak().
#pragma once

#include <functional>

#include <QString>
#include <QStringList>

class QWidget;

// `what` names the window for a reader ("help page 2", "death message").
using WindowVisit = std::function<void(const QString& what, QWidget* window)>;

// The game as its main() assembles it, with the records (in a folder of the
// tour's own) and every menu: the main window and each of its menus, the
// help's five pages, the credits, every box the rules open, the password
// box, the file dialog, the keys and gamepad dialogs, the level list, the
// records' notice and the language's. `ownTexts` gets the texts that are
// the level set's own (its path, names and messages), which no language
// translates.
void tourGameWindows(const WindowVisit& visit, QStringList* ownTexts);

// The level editor on a set with findings and a proof: its window and
// menus, docks and palette, the shortcuts, the web link's address, the
// unsaved-changes box and the file dialogs; `ownTexts` as above.
void tourEditorWindows(const WindowVisit& visit, QStringList* ownTexts);
