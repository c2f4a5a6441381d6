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

QIcon gameIcon()
{
    return QIcon(loadPicture(QStringLiteral("icon.xpm")));
}
