// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/qt/tile_texts.h"

#include <QCoreApplication>

#include "language/translated.h"
#include "levels/tile_catalogue.h"
#include "levels/tiles.h"

// Turns tile codes into translated words with the help of the tile catalogue. tileName() has an
// answer for every code: None is tested first, then the catalogue, and what is left is either an
// empty code or an unknown one, each with its own wording. tileLabel() builds on it by putting the
// code in front.
QString tileName(Code code)
{
    if (code == tile::None) return QCoreApplication::translate("TileTexts", "no object");
    if (const TileInfo* tile = findTile(code)) {
        // Brackets within the name ("Cannon [right]") read as parentheses.
        QString name = translated("Tiles", tile->label);
        return name.replace(QLatin1Char('['), QLatin1Char('(')).replace(QLatin1Char(']'), QLatin1Char(')'));
    }
    if (code.length() == 0) return QCoreApplication::translate("TileTexts", "nothing: the row ends before this column");
    return QCoreApplication::translate("TileTexts", "\"%1\", not a tile code").arg(QString::fromStdString(code.text()));
}

QString tileCaption(Code code)
{
    const TileInfo* tile = findTile(code);
    return tile && tile->caption ? translated("Tiles", tile->caption) : QString();
}

QString tileLabel(Code code)
{
    // Any other code is left to tileName() alone, which already quotes it or says that the row
    // ends, so the code is not shown twice.
    if (!code.isTwoDigit()) return tileName(code);
    return QString::fromStdString(code.text()) + QLatin1Char(' ') + tileName(code);
}

QString seriesTitle(int series)
{
    return translated("Tiles", seriesName(series));
}
