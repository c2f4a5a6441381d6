// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Turning tiles with the board: a cannon, an arrow, a pipe, a truck or a
// rock mirrored or rotated becomes the tile that points the turned way.
#pragma once

#include "levels/tile_code.h"

enum class Turn { MirrorLeftRight, MirrorUpDown, Clockwise, Anticlockwise };

// The code that shows `code` turned; a tile without a direction, and any
// code that is not a tile, stays as it is.
Code turnedCode(Code code, Turn turn);
