// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Holes: every tick, a hole removes whatever stands next to it in its
// pattern, the character included.
#pragma once

struct GameState;

// The hole ("81".."84") in row i, column j removes its neighbours; removing
// the character abandons the tick with the level.
void hole(GameState& g, int i, int j);
