// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The random bomb's trap test: boxed in on every side, it explodes.
#pragma once

struct GameState;

// Whether cell i + plus is a way out for a random bomb: an empty cell or the
// unshielded character there.
bool ctrap(const GameState& g, int i, int plus);

// The random bomb in row i, column j explodes when none of its neighbours on
// the board is a way out.
void traptest(GameState& g, int i, int j);
