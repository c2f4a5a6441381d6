// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Arrow floors steer the character: the plain arrows limit the directions it
// may leave their cell in, the two diagonal arrows turn every arrow key into
// a diagonal step. Only the character looks at them, and only when leaving.
#pragma once

#include "levels/tile_code.h"

struct GameState;

// Whether the plain arrow under the character in cell i refuses key n.
bool arrowcheck(const GameState& g, int n, int i);

// The step of a character in cell i standing on "67" or "68": one cell
// diagonally into an empty landing cell, and nothing else is looked at.
void diagonalStep(GameState& g, int n, int i, Code obj);
