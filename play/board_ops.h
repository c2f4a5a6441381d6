// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Board primitives: building the picture grid and removing an object.
#pragma once

struct GameState;

// Builds the 225 picture cells afresh; every cell shows grass until the
// level is drawn.
void loadimgz(GameState& g);

// Removes the object in cell a (0..224) and redraws the cell from its floor.
// Removing the character ("16", "18" or "99") is its death: the level
// restarts and the event is abandoned (LevelReplaced).
void delete_(GameState& g, int a);
