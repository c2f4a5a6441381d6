// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Explosions: the four orthogonal neighbours of a centre cell turn into the
// explosion tile "98", which the next world tick clears.
#pragma once

struct GameState;

// Explosion around column x, row y; the centre cell itself is left alone.
void expl(GameState& g, int x, int y);
// Whether that explosion would change any cell: false when every neighbour
// on the board withstands it.
bool blastReaches(const GameState& g, int x, int y);

// The explosion of the one cell i + plus (i the centre, plus +-1 or +-15).
void expl2(GameState& g, int i, int plus);
