// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// brimvale-contact-sheet: renders every board picture into one PNG so the
// artwork can be reviewed at a glance.
//
//   brimvale-contact-sheet OUTPUT.png [--scale N] [--vision KIND]   (--help, --version)
//
// Three parts, each cell labelled with its tile's two-digit code:
//   - every tile picture;
//   - every object picture drawn without grass (the board shows it over its
//     cell's floor when the player asks), over a chequer that shows what is
//     transparent, then over grass, ice, an arrow and anti-enemy floor;
//   - every tile that a colour mark is drawn on, with its mark.
// The pictures are read from the compiled-in resources (:/pictures/...), a
// tile's by the name the tile catalogue gives its picture, exactly as the
// game reads them, and checked: each must load, be 16x16 and
// use only the 16 standard colours; a tile picture must be opaque, an object
// picture transparent around the object. Pictures are scaled by whole pixels
// (nearest neighbour); the labels use a built-in pixel font, so the tool gives
// the same picture on a machine without any fonts installed.
//
// --vision shows the whole sheet as a person with a colour-vision deficiency
// would see it (deuteranopia, protanopia or tritanopia, at full severity), by
// the physiological model of Machado, Oliveira and Fernandes (2009): its 3x3
// matrix applied to each pixel in linear RGB.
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

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "levels/tile_catalogue.h"

namespace {

constexpr int kTileCount = static_cast<int>(kTileCatalogue.size());
constexpr int kTileSize = 16;
constexpr int kColumns = 10;
constexpr int kMargin = 8;
constexpr int kGap = 16;          // between neighbouring cells
constexpr int kPartGap = 32;      // between the sheet's parts
constexpr int kDigitScale = 3;    // label pixels per font pixel

// The floors an object picture is shown over: grass, ice, an arrow, anti-enemy floor.
constexpr int kFloors[] = {21, 44, 59, 47};
// The tiles a colour mark is drawn on: switches, hold switches, lasers, hold
// lasers, keys and keydoors.
constexpr int kMarked[] = {22, 23, 24, 25, 26, 27, 28, 29, 32, 33, 34, 35, 36, 37, 38, 39, 92, 93, 94, 95, 96, 97};

// 3x5 digits, one row per entry, bit 2 = left column.
constexpr std::array<std::array<int, 5>, 10> kDigits = {{
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7},
    {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 2, 2, 2},
    {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
}};

// Machado et al. (2009), severity 1: linear RGB in, linear RGB out.
using Matrix = std::array<std::array<double, 3>, 3>;
struct Vision {
    const char* name;
    Matrix matrix;
};
const Vision kVisions[] = {
    {"protanopia", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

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

enum class Backdrop { Opaque, Transparent };

// Returns an empty string when the picture is fine, otherwise what is wrong.
// An opaque picture may have no transparent pixel; a transparent one (an
// object drawn without its floor) must have some, and some opaque ones.
QString checkPicture(const QImage &picture, Backdrop backdrop)
{
    if (picture.isNull())
        return QStringLiteral("could not be loaded");
    if (picture.width() != kTileSize || picture.height() != kTileSize)
        return QStringLiteral("is %1x%2, expected %3x%3")
            .arg(picture.width()).arg(picture.height()).arg(kTileSize);
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    int transparent = 0;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb px = argb.pixel(x, y);
            if (qAlpha(px) == 0 && backdrop == Backdrop::Transparent) {
                ++transparent;
                continue;
            }
            if (qAlpha(px) != 255)
                return QStringLiteral("has a transparent pixel at %1,%2").arg(x).arg(y);
            if (!palette().contains(qRgb(qRed(px), qGreen(px), qBlue(px))))
                return QStringLiteral("uses %1 at %2,%3, which is not one of the 16 colours")
                    .arg(QColor(px).name()).arg(x).arg(y);
        }
    }
    if (backdrop == Backdrop::Transparent && transparent == 0)
        return QStringLiteral("has no transparent pixel: the floor would not show");
    if (backdrop == Backdrop::Transparent && transparent == kTileSize * kTileSize)
        return QStringLiteral("is transparent all over");
    return {};
}

double toLinear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int fromLinear(double c)
{
    c = std::clamp(c, 0.0, 1.0);
    const double s = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return int(std::lround(s * 255));
}

void simulate(QImage &sheet, const Matrix &m)
{
    for (int y = 0; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            const QRgb px = sheet.pixel(x, y);
            const double in[3] = {toLinear(qRed(px)), toLinear(qGreen(px)), toLinear(qBlue(px))};
            int out[3];
            for (int row = 0; row < 3; ++row)
                out[row] = fromLinear(m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2]);
            sheet.setPixel(x, y, qRgb(out[0], out[1], out[2]));
        }
    }
}

// Lays the sheet's cells out row by row, part after part.
class Sheet {
public:
    explicit Sheet(int scale) : scale_(scale) {}

    int tile() const { return kTileSize * scale_; }
    int cellHeight() const { return tile() + 4 + 5 * kDigitScale + kGap; }
    // Starts a new part on a new row.
    void newPart()
    {
        if (column_ != 0) { top_ += cellHeight(); column_ = 0; }
        if (top_ > kMargin) top_ += kPartGap;
    }
    // The top-left corner of the next cell `span` tiles wide.
    QPoint next(int span)
    {
        if (column_ + span > kColumns) { top_ += cellHeight(); column_ = 0; }
        const QPoint at(kMargin + column_ * (tile() + kGap), top_);
        column_ += span;
        return at;
    }
    QSize size() const
    {
        return {kMargin * 2 + kColumns * (tile() + kGap) - kGap,
                top_ + (column_ ? cellHeight() : 0) - kGap + kMargin};
    }

private:
    int scale_;
    int top_ = kMargin;
    int column_ = 0;
};

struct Cell {
    QPoint at;
    std::vector<QImage> layers;  // bottom first
    int code;
};

QImage chequer()
{
    QImage board(kTileSize, kTileSize, QImage::Format_RGB32);
    for (int y = 0; y < kTileSize; ++y)
        for (int x = 0; x < kTileSize; ++x)
            board.setPixel(x, y, ((x / 2 + y / 2) % 2) ? qRgb(0xFF, 0x00, 0xFF) : qRgb(0xFF, 0xFF, 0xFF));
    return board;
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
        "Draws every tile picture of Brimvale, every object picture without its grass over several floors, "
        "and every tile with its colour mark, labelled with their codes, into one PNG, after checking that each "
        "picture is 16 x 16 and of the 16 colours (a tile opaque, an object transparent around it)."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("OUTPUT.png"), QStringLiteral("The picture to write."));
    const QCommandLineOption scaleOption(QStringLiteral("scale"),
                                         QStringLiteral("Pixels of the sheet per picture pixel, 1 to 8 (default 4)."),
                                         QStringLiteral("N"), QStringLiteral("4"));
    const QCommandLineOption visionOption(
        QStringLiteral("vision"),
        QStringLiteral("The sheet as seen with deuteranopia, protanopia or tritanopia (default: normal vision)."),
        QStringLiteral("KIND"), QStringLiteral("normal"));
    parser.addOption(scaleOption);
    parser.addOption(visionOption);
    parser.process(app);
    if (parser.positionalArguments().size() != 1) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.helpText()));
        return 2;
    }
    const QString output = parser.positionalArguments().at(0);
    bool scaleOk = false;
    const int scale = parser.value(scaleOption).toInt(&scaleOk);
    if (!scaleOk || scale < 1 || scale > 8) {
        std::fprintf(stderr, "brimvale-contact-sheet: --scale takes a whole number from 1 to 8, not '%s'\n",
                     qPrintable(parser.value(scaleOption)));
        return 2;
    }
    std::optional<Matrix> vision;
    if (const QString kind = parser.value(visionOption); kind != QLatin1String("normal")) {
        for (const Vision &v : kVisions)
            if (kind == QLatin1String(v.name)) vision = v.matrix;
        if (!vision) {
            std::fprintf(stderr,
                         "brimvale-contact-sheet: --vision takes normal, deuteranopia, protanopia or tritanopia, "
                         "not '%s'\n", qPrintable(kind));
            return 2;
        }
    }

    int failures = 0;
    const auto load = [&failures](const QString &name, Backdrop backdrop) {
        const QString path = QStringLiteral(":/pictures/") + name;
        const QImage picture(path);
        if (const QString problem = checkPicture(picture, backdrop); !problem.isEmpty()) {
            std::fprintf(stderr, "brimvale-contact-sheet: %s %s\n", qPrintable(path), qPrintable(problem));
            ++failures;
            return QImage();
        }
        return picture;
    };
    const auto code = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    std::array<QImage, kTileCount + 1> tiles;
    for (const TileInfo &entry : tileCatalogue())
        tiles[entry.code.value()] = load(
            QString::fromUtf8(entry.picture.data(), static_cast<qsizetype>(entry.picture.size())), Backdrop::Opaque);

    Sheet sheet(scale);
    std::vector<Cell> cells;
    for (int n = 1; n <= kTileCount; ++n) cells.push_back({sheet.next(1), {tiles[n]}, n});

    // The object pictures: those the resources hold.
    sheet.newPart();
    const QImage backdrop = chequer();
    for (int n = 1; n <= kTileCount; ++n) {
        const QString name = QStringLiteral("objects/%1.xpm").arg(code(n));
        if (QImage(QStringLiteral(":/pictures/") + name).isNull()) continue;
        const QImage object = load(name, Backdrop::Transparent);
        const QPoint at = sheet.next(1 + int(std::size(kFloors)));
        cells.push_back({at, {backdrop, object}, n});
        for (std::size_t f = 0; f < std::size(kFloors); ++f)
            cells.push_back({at + QPoint(int(f + 1) * (sheet.tile() + kGap), 0), {tiles[kFloors[f]], object}, n});
    }

    // The colour marks, one a tile.
    sheet.newPart();
    const char *const threeColours[] = {"red", "blue", "purple"};
    const char *const fiveColours[] = {"red", "blue", "purple", "yellow", "green"};
    const char *const keyColours[] = {"blue", "red", "purple"};
    for (const int n : kMarked) {
        const char *colour = n <= 24 ? threeColours[n - 22] : n <= 29 ? fiveColours[n - 25]
                           : n <= 34 ? threeColours[n - 32] : n <= 39 ? fiveColours[n - 35]
                           : n <= 94 ? keyColours[n - 92] : keyColours[n - 95];
        const QImage mark = load(QStringLiteral("marks/%1.xpm").arg(QLatin1String(colour)), Backdrop::Transparent);
        cells.push_back({sheet.next(1), {tiles[n], mark}, n});
    }

    if (failures > 0) {
        std::fprintf(stderr, "brimvale-contact-sheet: %d picture(s) failed, no sheet written\n", failures);
        return 1;
    }

    QImage image(sheet.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (const Cell &cell : cells) {
        // Qt::FastTransformation is nearest-neighbour: every picture pixel
        // becomes a crisp block.
        for (const QImage &layer : cell.layers)
            painter.drawImage(cell.at, layer.scaled(sheet.tile(), sheet.tile(), Qt::IgnoreAspectRatio,
                                                    Qt::FastTransformation));
        drawLabel(painter, cell.at.x(), cell.at.y() + sheet.tile() + 4, cell.code);
    }
    painter.end();
    if (vision) simulate(image, *vision);

    if (!image.save(output, "PNG")) {
        std::fprintf(stderr, "brimvale-contact-sheet: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
