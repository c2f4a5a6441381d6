// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The names the page and the game use for each other's things: timers,
// windows, menu commands, help buttons, keys and the kinds of event.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "play/view.h"
#include "web/view/event_queue.h"

const char* timerName(Timer timer);          // "world", "hold", "credits"
const char* windowName(Window window);       // "main", "help", "credits"
const char* actionName(WindowAction action); // "show", "hide", "enable", "disable", "restore"

// The game's code for a key the page names as a keyboard event's `key`:
// the arrows, Enter, Space, and a letter's or digit's upper-case code; 0 for
// a key the game has no code for.
int keyCodeNamed(std::string_view key);

// The event the page means by `kind` with its `name` and `number`, or
// nothing when the page named something the game does not know:
//   key NAME, tick TIMER, menu COMMAND, help BUTTON, close WINDOW,
//   credits-end, answer (number: the box, name: the answer), restart,
//   take-back undo|rewind|redo, go-on; the records': storage-ready (number:
//   1 for a fresh start, plus 2 when another tab keeps the records), level-list, play-level (number: the level),
//   import-records (name: the file's path), store-failed (name: why); hint.
std::optional<PageEvent> readPageEvent(std::string_view kind, int number, std::string name);
