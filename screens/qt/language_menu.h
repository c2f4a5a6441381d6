// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// View → Language: the system's language, or one of Brimvale's own, kept in
// the game's settings file (view/language) and spoken from the next start
// of the game and of the level editor.
#pragma once

class MainWindow;
class QMainWindow;
class QMenu;
class QSettings;

// The language items in `menu`, for the settings file `settings`; `parent`
// owns the box that says when the choice takes effect.
void addLanguageItems(QMenu* menu, QSettings& settings, QMainWindow* parent);
// The game's View → Language.
void addLanguageMenu(MainWindow& window, QSettings& settings);
