// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Rocks roll one cell per world tick in the fixed direction of their code,
// for as long as the cell ahead is empty; they never harm anything.
#pragma once

struct GameState;

// Rolls the rock of direction q (1..4) standing in row i, column j, if any.
void rock(GameState& g, int q, int i, int j);
