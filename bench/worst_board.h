// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The synthetic worst board for a world tick: every enemy kind, cannons and
// their balls, rocks of each direction, holes of each pattern, ice, sticky
// and anti-enemy floors and a mine.
#pragma once

#include "play/game_state.h"

Board worstBoard();
