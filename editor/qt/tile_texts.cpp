// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/qt/tile_texts.h"

#include <QRegularExpression>

#include "levels/tile_catalogue.h"
#include "levels/tiles.h"

QString tileName(Code code)
{
    if (code == tile::None) return QStringLiteral("no object");
    if (const TileInfo* tile = findTile(code)) {
        // The catalogue keeps the tile list's spelling: a note in brackets
        // after the name's full stop is the help's to give; brackets within
        // the name ("Cannon [right]") read as parentheses; no closing stop.
        QString name = QString::fromUtf8(tile->name.data(), static_cast<qsizetype>(tile->name.size()));
        if (const qsizetype note = name.indexOf(QStringLiteral(". [")); note >= 0) name.truncate(note);
        name.replace(QLatin1Char('['), QLatin1Char('(')).replace(QLatin1Char(']'), QLatin1Char(')'));
        if (name.endsWith(QLatin1Char('.'))) name.chop(1);
        return name;
    }
    if (code.length() == 0) return QStringLiteral("nothing: the row ends before this column");
    return QStringLiteral("\"%1\", not a tile code").arg(QString::fromStdString(code.text()));
}

QString tileCaption(Code code)
{
    const TileInfo* tile = findTile(code);
    return tile && tile->caption ? QString::fromUtf8(tile->caption) : QString();
}

QString tileLabel(Code code)
{
    if (!code.isTwoDigit()) return tileName(code);
    return QString::fromStdString(code.text()) + QLatin1Char(' ') + tileName(code);
}

QString seriesTitle(int series)
{
    const std::string_view heading = seriesHeading(series);
    const QString line = QString::fromUtf8(heading.data(), static_cast<qsizetype>(heading.size()));
    static const QRegularExpression words(QStringLiteral("^\\d+ Series\\.\\s*(.*?)\\.?\\s*Lv\\d$"));
    const QRegularExpressionMatch match = words.match(line);
    return match.hasMatch() ? match.captured(1) : line;
}
