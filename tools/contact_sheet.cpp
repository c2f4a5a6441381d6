// brimvale-contact-sheet: renders every board tile into one PNG so the
// artwork can be reviewed at a glance.
//
//   brimvale-contact-sheet OUTPUT.png     (--help, --version)
//
// The tiles are read from the compiled-in resources, each by the name the
// tile catalogue gives its picture, exactly as the game reads them.  Each one is checked (it must load, be 16x16,
// fully opaque and use only the 16 standard colours), scaled x4 with
// nearest-neighbour sampling and labelled with its two-digit code.  The labels
// use a built-in pixel font so the tool gives the same picture on a machine
// without any fonts installed.
//
// Runs headless: the offscreen platform is used unless QT_QPA_PLATFORM says
// otherwise.

#include <QColor>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QString>

#include <array>
#include <cstdio>

#include "levels/tile_catalogue.h"

namespace {

constexpr int kTileCount = static_cast<int>(kTileCatalogue.size());
constexpr int kTileSize = 16;
constexpr int kScale = 4;
constexpr int kColumns = 10;
constexpr int kMargin = 8;
constexpr int kGap = 16;          // between neighbouring cells
constexpr int kDigitScale = 3;    // label pixels per font pixel

// 3x5 digits, one row per entry, bit 2 = left column.
constexpr std::array<std::array<int, 5>, 10> kDigits = {{
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7},
    {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 2, 2, 2},
    {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
}};

const QSet<QRgb> &palette()
{
    static const QSet<QRgb> colours = {
        qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00), qRgb(0x00, 0x80, 0x00),
        qRgb(0x80, 0x80, 0x00), qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x00, 0x80),
        qRgb(0x00, 0x80, 0x80), qRgb(0xC0, 0xC0, 0xC0), qRgb(0x80, 0x80, 0x80),
        qRgb(0xFF, 0x00, 0x00), qRgb(0x00, 0xFF, 0x00), qRgb(0xFF, 0xFF, 0x00),
        qRgb(0x00, 0x00, 0xFF), qRgb(0xFF, 0x00, 0xFF), qRgb(0x00, 0xFF, 0xFF),
        qRgb(0xFF, 0xFF, 0xFF),
    };
    return colours;
}

void drawLabel(QPainter &p, int x, int y, int code)
{
    const int digits[2] = {code / 10, code % 10};
    for (int d = 0; d < 2; ++d) {
        const auto &glyph = kDigits[digits[d]];
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 3; ++col) {
                if (glyph[row] & (4 >> col)) {
                    p.fillRect(x + (d * 4 + col) * kDigitScale, y + row * kDigitScale,
                               kDigitScale, kDigitScale, Qt::black);
                }
            }
        }
    }
}

// Returns an empty string when the tile is fine, otherwise what is wrong.
QString checkTile(const QImage &tile)
{
    if (tile.isNull())
        return QStringLiteral("could not be loaded");
    if (tile.width() != kTileSize || tile.height() != kTileSize)
        return QStringLiteral("is %1x%2, expected %3x%3")
            .arg(tile.width()).arg(tile.height()).arg(kTileSize);
    const QImage argb = tile.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb px = argb.pixel(x, y);
            if (qAlpha(px) != 255)
                return QStringLiteral("has a transparent pixel at %1,%2").arg(x).arg(y);
            if (!palette().contains(qRgb(qRed(px), qGreen(px), qBlue(px))))
                return QStringLiteral("uses %1 at %2,%3, which is not one of the 16 colours")
                    .arg(QColor(px).name()).arg(x).arg(y);
        }
    }
    return {};
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationVersion(QStringLiteral(BRIMVALE_VERSION));

    // An option is never taken for the name of the picture to write.
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Draws every tile picture of Brimvale, four times its size and labelled with its code, "
        "into one PNG, after checking that each is 16 x 16, opaque and of the 16 colours."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("OUTPUT.png"), QStringLiteral("The picture to write."));
    parser.process(app);
    if (parser.positionalArguments().size() != 1) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.helpText()));
        return 2;
    }
    const QString output = parser.positionalArguments().at(0);

    const int cellW = kTileSize * kScale + kGap;
    const int cellH = kTileSize * kScale + 4 + 5 * kDigitScale + kGap;
    const int rows = (kTileCount + kColumns - 1) / kColumns;
    QImage sheet(kMargin * 2 + kColumns * cellW - kGap,
                 kMargin * 2 + rows * cellH - kGap, QImage::Format_RGB32);
    sheet.fill(Qt::white);

    QPainter painter(&sheet);
    int failures = 0;
    for (const TileInfo& entry : tileCatalogue()) {
        const int code = entry.code.value();
        const QString path = QStringLiteral(":/pictures/") +
                             QString::fromUtf8(entry.picture.data(), static_cast<qsizetype>(entry.picture.size()));
        const QImage tile(path);
        const QString problem = checkTile(tile);
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "brimvale-contact-sheet: tile %s %s\n",
                         qPrintable(path), qPrintable(problem));
            ++failures;
            continue;
        }
        const int i = code - 1;
        const int x = kMargin + (i % kColumns) * cellW;
        const int y = kMargin + (i / kColumns) * cellH;
        // Qt::FastTransformation is nearest-neighbour: every tile pixel
        // becomes a crisp 4x4 block.
        painter.drawImage(x, y, tile.scaled(kTileSize * kScale, kTileSize * kScale,
                                            Qt::IgnoreAspectRatio,
                                            Qt::FastTransformation));
        drawLabel(painter, x, y + kTileSize * kScale + 4, code);
    }
    painter.end();

    if (failures > 0) {
        std::fprintf(stderr, "brimvale-contact-sheet: %d tile(s) failed, no sheet written\n", failures);
        return 1;
    }
    if (!sheet.save(output, "PNG")) {
        std::fprintf(stderr, "brimvale-contact-sheet: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
