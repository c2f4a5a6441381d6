// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The object step: the one primitive that moves an object code across the
// board, with the effects of the floor it lands on.
#pragma once

struct GameState;
class Code;

// Moves the object in cell i to cell i + plus (a board cell, judged by the
// caller), which receives the code obj. Sets moved and tickmoved on every
// landing cell and applies fake floor, the credits token, switches and ice.
void movetiny(GameState& g, int i, int plus, Code obj);

// When cell t stands on a red, blue or purple switch, every laser of that
// colour on the board is removed.
void switchRule(GameState& g, int t);
