// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The bomb: Enter sets one off around every character at once.
#pragma once

struct GameState;

// Spends a bomb, if there is one, and explodes the four neighbours of every
// character; the character's own cell is spared.
void setOffBomb(GameState& g);
