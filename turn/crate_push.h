// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The crate "31" is the one object the character can push.
#pragma once

#include "levels/tile_code.h"

struct GameState;

// The character in cell i pushes the crate ahead of it with key n: the crate
// moves one cell on and the character follows, or nothing moves at all.
void cratePush(GameState& g, int n, int i, Code obj);
