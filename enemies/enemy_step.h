// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The enemy step: the one place where an enemy's step is decided, with the
// encounters that end an enemy or the character.
#pragma once

class Code;
struct GameState;

// Tries to step the enemy in cell i by offset plus (the caller keeps i + plus
// on the board), leaving obj, its own code, in the destination. Returns true
// when the step was made; false when it was not, also when the enemy met a
// mine or the shield. Meeting the character kills it, which abandons the tick.
bool enemymove(GameState& g, int i, int plus, Code obj);
