// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Trucks follow walls: a right truck ("71".."74") keeps a wall on its right,
// a left truck ("75".."78") on its left.
#pragma once

struct GameState;

// Whether the cell at offset var (+-1, +-15, +-14, +-16) from the truck in
// row i, column j blocks a truck: off the board, anti-enemy floor, or any
// object but the character.
bool trucktest(const GameState& g, int i, int j, int var);

// Turns the truck in cell a toward its wall side (turn 1) or away from it
// (any other turn); a cell without a truck is left alone.
void truckturn(GameState& g, int turn, int a);

// The truck action for row i, column j in the truck pass of a world tick.
// The first call after a level load only marks the trucks as started.
void truckAction(GameState& g, int i, int j);
