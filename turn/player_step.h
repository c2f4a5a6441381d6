// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The character's one step in a key turn.
#pragma once

struct GameState;

// When cell i (0..254) holds a character that has not moved yet in this key
// turn, makes its step for arrow key n (37..40): a diagonal arrow's step, a
// crate push, a plain step into an open cell, or what it meets there.
void allmove(GameState& g, int n, int i);
