// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Pipes on the object layer carry the character past their own cell: in at
// an opening, out on the far side or around the bend.
#pragma once

#include "levels/tile_code.h"

struct GameState;

// The character in cell i meets the pipe ahead with key n: through it when the
// pipe has an opening on this side and its exit lies on the board.
void pipeEntry(GameState& g, int n, int i, Code obj);

// Carries the character from cell i to the pipe's exit i + plus. obj in/out.
void pipemove(GameState& g, int i, int plus, Code& obj);

// The landing at i + plus, judged as the player step judges the cell ahead,
// without arrows and without pipes. chartyp in/out: a shield picked up makes
// it "99", a hazard met with one "18".
void standardcheck(GameState& g, int i, int plus, Code& chartyp);
