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

QIcon gameIcon();

constexpr int kTileSize = 16;
