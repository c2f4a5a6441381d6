// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The action of each enemy kind in a world tick.
#pragma once

struct GameState;

// The action of the enemy of kind typ in row i, column j, if one stands
// there. q is the pass's direction (1..8) for kinds 1..3, 0 otherwise. After
// a step of kinds 1..3, i and j hold the enemy's new row and column.
void enemy(GameState& g, int typ, int q, int& i, int& j);
