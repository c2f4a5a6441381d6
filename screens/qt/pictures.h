// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The pictures the game carries, compiled into the program as resources.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// A picture by its name under the resource prefix, e.g. "logo.xpm".
QPixmap loadPicture(const QString& name);

// Tile picture `pic` (1..99); 0, or anything out of range, is a plain black
// square of the tile size.
QPixmap tilePicture(int pic);

// The object of tile `pic` drawn without the grass it stands on, its
// background transparent, for the board to draw over the cell's own floor;
// a null picture for a tile that fills its whole cell (a wall, a crate, a
// laser) or is a floor.
QPixmap objectPicture(int pic);

// The mark that tells the colour of tile `pic` by its shape: the keys,
// keydoors, switches, lasers, hold switches and hold lasers, each colour its
// shape in the picture's top-left corner; a null picture for other tiles.
QPixmap markPicture(int pic);

QIcon gameIcon();

constexpr int kTileSize = 16;
