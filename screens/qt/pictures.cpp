// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/pictures.h"

#include <array>

#include "levels/tile_catalogue.h"

// The pictures live in a static library: nothing would pull their resource
// data into the program unless it is registered by name.
static void registerPictures()
{
    Q_INIT_RESOURCE(pictures);
}

QPixmap loadPicture(const QString& name)
{
    static const bool registered = (registerPictures(), true);
    (void)registered;
    return QPixmap(QStringLiteral(":/pictures/") + name);
}

QPixmap tilePicture(int pic)
{
    // The board asks for the same pictures again and again: decode each once.
    static std::array<QPixmap, kCodeValues> cache;
    if (pic < 1 || pic >= kCodeValues) pic = 0;
    QPixmap& slot = cache[pic];
    if (slot.isNull()) {
        if (pic > 0) {
            const std::string_view name = findTile(Code::of(pic))->picture;
            slot = loadPicture(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        }
        if (slot.isNull()) {
            slot = QPixmap(kTileSize, kTileSize);
            slot.fill(Qt::black);
        }
    }
    return slot;
}

QPixmap objectPicture(int pic)
{
    static std::array<QPixmap, kCodeValues> cache;
    static std::array<bool, kCodeValues> looked{};
    if (pic < 1 || pic >= kCodeValues) return QPixmap();
    if (!looked[pic]) {
        looked[pic] = true;
        // Null where the tile has no such picture.
        cache[pic] = loadPicture(QStringLiteral("objects/%1.xpm").arg(pic, 2, 10, QLatin1Char('0')));
    }
    return cache[pic];
}

namespace {

// The colour a tile is told by, as its mark's name; empty for other tiles.
QString markedColour(int pic)
{
    static const char* const threeColours[] = {"red", "blue", "purple"};
    static const char* const fiveColours[] = {"red", "blue", "purple", "yellow", "green"};
    if (pic >= 22 && pic <= 24) return QLatin1String(threeColours[pic - 22]);  // switches
    if (pic >= 32 && pic <= 34) return QLatin1String(threeColours[pic - 32]);  // lasers
    if (pic >= 25 && pic <= 29) return QLatin1String(fiveColours[pic - 25]);   // hold switches
    if (pic >= 35 && pic <= 39) return QLatin1String(fiveColours[pic - 35]);   // hold lasers
    // Keys and keydoors go blue, red, purple.
    static const char* const keyColours[] = {"blue", "red", "purple"};
    if (pic >= 92 && pic <= 94) return QLatin1String(keyColours[pic - 92]);
    if (pic >= 95 && pic <= 97) return QLatin1String(keyColours[pic - 95]);
    return QString();
}

}  // namespace

QPixmap markPicture(int pic)
{
    static std::array<QPixmap, kCodeValues> cache;
    if (pic < 1 || pic >= kCodeValues) return QPixmap();
    const QString colour = markedColour(pic);
    if (colour.isEmpty()) return QPixmap();
    if (cache[pic].isNull()) cache[pic] = loadPicture(QStringLiteral("marks/%1.xpm").arg(colour));
    return cache[pic];
}

QIcon gameIcon()
{
    return QIcon(loadPicture(QStringLiteral("icon.xpm")));
}
