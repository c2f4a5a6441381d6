// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// One of the editor's commands, as a row of the window's command table
// (editor_commands.cpp): the window builds its menus, tool bars and the
// keyboard-shortcut list from the table, and enables and checks every
// command in one loop after each change.
#pragma once

#include <functional>

#include <QIcon>
#include <QKeySequence>
#include <QList>

struct EditorCommand {
    const char* name;   // the action's object name: "undo", "zoomIn"
    const char* menu;   // the title of the menu it stands in
    const char* text;   // with its mnemonic; both translated in EditorWindow's context
    QList<QKeySequence> keys = {};
    std::function<void()> run = {};
    // When the command can be used; empty: always.
    std::function<bool()> enabled = {};
    // For a command that is on or off (a tool, the grid): whether it is on.
    std::function<bool()> checked = {};
    const char* tip = nullptr;
    QIcon icon = {};
    bool separatorBefore = false;
};
