// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The level load: every start of a level, the first one, restarts and
// changes of level, goes through it.
#pragma once

#include "levels/message.h"

struct GameState;

// Icon, truck start flag, reseed, picture grid, loadvars, loadlevel, timers.
void levelLoad(GameState& g);

// Reads a set when levelfile is empty (file dialog first), advances curlevel,
// resets the per-level counters and works out which actors are present.
void loadvars(GameState& g);

// Fills the board from level curlevel, draws it and sets the caption.
void loadlevel(GameState& g);

// The filter the file dialog is opened with; its names are the game's words.
inline constexpr const char* kLevelFileFilter =
    BRIMVALE_NOOP("Game", "Text files (*.txt)") "|*.txt|" BRIMVALE_NOOP("Game", "All files") "|*.*";
