// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The seeker enemy heads for the character.
#pragma once

struct GameState;

// The seeker enemy in row i, column j steps straight at the character, then,
// in an order one draw picks, along each axis alone, until a step is made.
void seek(GameState& g, int i, int j);
