// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The random-movement enemy, the random bomb and the ultra random-movement
// enemy: with even odds, one step in the direction their pass drew.
#pragma once

class Code;
struct GameState;

// The enemy coded `code` in row i, column j tries its step in direction q
// (1..8); after a step, i and j hold its new row and column. Returns false
// when the direction leaves the board (nothing is drawn then).
bool randomStep(GameState& g, Code code, int q, int& i, int& j);
