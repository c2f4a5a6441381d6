// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The gun: Space fires one charge from every character at once.
#pragma once

struct GameState;

// Spends a charge, if there is one, and puts a cannonball on each side of
// every character where the way is empty or holds an enemy, a cannonball or
// a cannon target.
void fireGun(GameState& g);
