// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Cannons and cannonballs: a cannon fires now and then into the cell it
// faces; a ball flies one cell per world tick until it leaves the board or
// hits something.
#pragma once

struct GameState;

// Fires the cannon or moves the cannonball of direction q (1..4) standing in
// row i, column j; any other cell is left alone. A shot or a ball that kills
// the character abandons the tick with the level.
void cannon(GameState& g, int q, int i, int j);
