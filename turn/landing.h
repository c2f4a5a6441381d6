// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// What the character meets on the cell it steps into. The player step and the
// landing after a pipe judge their landing cell by these same rules; they
// differ only in what they test before (arrows) and after (pipes).
#pragma once

#include "levels/tile_code.h"

struct GameState;

// An empty cell that is not a mine: the character may walk in.
bool isOpen(const GameState& g, int t);

// The level message box, when cell t is a message square not yet seen.
// Returns whether the step may go on: not when cell i no longer holds the
// character once the box has closed (and the event is abandoned when the
// level was replaced meanwhile). obj is re-read from cell i, which the world
// may have changed in the meantime.
bool messageSquare(GameState& g, int t, int i, Code& obj);

// The character in cell i steps into the open cell i + plus: refused on
// anti-character floor, then the message square, the switch rule and the
// re-check that the cell is still open.
void stepOntoOpen(GameState& g, int i, int plus, Code& obj);

// The contact rules for the occupied (or mined) cell i + plus, first match
// deciding: exit, gun, bomb, key, keydoor, shield, hazard. obj is in/out: a
// shield makes it "99", a hazard met with one "18". Returns false when no
// rule matched, so that the caller may try its own (the pipes).
bool contactRules(GameState& g, int i, int plus, Code& obj);
