// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The words the editor shows for tiles: each tile's name from the
// catalogue, its help caption where the help viewer has one, and a cell's
// codes in plain words for the status bar.
#pragma once

#include <QString>

#include "levels/tile_code.h"

// "Crate [on grass]" for "31"; "no object" for "00"; for a code that is
// no tile, the code in quotes and why.
QString tileName(Code code);
// The help viewer's caption beside this tile's picture, or empty.
QString tileCaption(Code code);
// "31 Crate [on grass]": what a tooltip or a list shows.
QString tileLabel(Code code);
// A series of the catalogue in words, "Movable obstacles" for the line
// "31 Series. Movable obstacles. Lv1": its codes and layer are no heading.
QString seriesTitle(int series);
