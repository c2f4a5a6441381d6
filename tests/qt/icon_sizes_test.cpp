// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Desktop icons from pixel art: each size takes the picture that fills it
// best at a whole number of pixels per art pixel, every pixel a copy of one
// art pixel (no blending), centred on transparency; and the scalable icon
// draws exactly the art's opaque pixels.
#include <QRegularExpression>
#include <QTest>

#include "packaging/icon_sizes.h"

namespace {

// A square picture whose every pixel differs from its neighbours and from
// the other picture's, so that a wrong choice, factor or offset shows.
QImage patterned(int side, int seed)
{
    QImage picture(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) picture.setPixel(x, y, qRgb(x * 7 + seed, y * 7, (x + y) % 2 * 128 + seed));
    }
    return picture;
}

}  // namespace

class IconSizesTest : public QObject {
    Q_OBJECT
private slots:
    void eachSizeRepeatsThePixelsOfTheBestFittingPicture_data();
    void eachSizeRepeatsThePixelsOfTheBestFittingPicture();
    void noIconWhenEveryPictureIsTooLarge();
    void scalableIconHasARectangleForEachRunOfOneColour();
};

void IconSizesTest::eachSizeRepeatsThePixelsOfTheBestFittingPicture_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pictureSide");  // 16 or 32
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("margin");

    QTest::newRow("16: the small picture as it is") << 16 << 16 << 1 << 0;
    QTest::newRow("22: the small picture, 3 pixels of margin") << 22 << 16 << 1 << 3;
    QTest::newRow("23: odd room, the extra pixel right and below") << 23 << 16 << 1 << 3;
    QTest::newRow("24: the small picture, 4 pixels of margin") << 24 << 16 << 1 << 4;
    QTest::newRow("32: both fill it, the larger picture wins") << 32 << 32 << 1 << 0;
    QTest::newRow("48: the small picture three times fills more") << 48 << 16 << 3 << 0;
    QTest::newRow("64") << 64 << 32 << 2 << 0;
    QTest::newRow("128") << 128 << 32 << 4 << 0;
    QTest::newRow("256") << 256 << 32 << 8 << 0;
}

void IconSizesTest::eachSizeRepeatsThePixelsOfTheBestFittingPicture()
{
    QFETCH(int, size);
    QFETCH(int, pictureSide);
    QFETCH(int, factor);
    QFETCH(int, margin);
    const QImage small = patterned(16, 1);
    const QImage large = patterned(32, 2);
    const QImage& expected = pictureSide == 16 ? small : large;

    // Either order of the art gives the same icon.
    for (const auto& art : {std::vector<QImage>{small, large}, std::vector<QImage>{large, small}}) {
        const QImage icon = iconAtSize(art, size).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.size(), QSize(size, size));
        const int side = pictureSide * factor;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const bool inside = x >= margin && y >= margin && x < margin + side && y < margin + side;
                const QRgb want = inside ? expected.pixel((x - margin) / factor, (y - margin) / factor) : 0u;
                if (icon.pixel(x, y) != want)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, expected %4")
                                         .arg(x).arg(y).arg(icon.pixel(x, y), 8, 16).arg(want, 8, 16)));
            }
        }
    }
}

void IconSizesTest::noIconWhenEveryPictureIsTooLarge()
{
    QVERIFY(iconAtSize({patterned(16, 1), patterned(32, 2)}, 15).isNull());
}

void IconSizesTest::scalableIconHasARectangleForEachRunOfOneColour()
{
    // Row 0: red, red, blue. Row 1: transparent, green, green.
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(255, 0, 0));
    picture.setPixel(2, 0, qRgb(0, 0, 255));
    picture.setPixel(1, 1, qRgb(0, 128, 0));
    picture.setPixel(2, 1, qRgb(0, 128, 0));

    const QString svg = svgOfPixels(picture);
    QVERIFY(svg.contains(QStringLiteral("width=\"3\" height=\"2\" viewBox=\"0 0 3 2\"")));
    QVERIFY(svg.contains(QStringLiteral("shape-rendering=\"crispEdges\"")));
    QStringList rects;
    const QRegularExpression rect(QStringLiteral("<rect ([^/]*)/>"));
    for (auto it = rect.globalMatch(svg); it.hasNext();) rects << it.next().captured(1);
    QCOMPARE(rects, QStringList({
                        QStringLiteral("x=\"0\" y=\"0\" width=\"2\" height=\"1\" fill=\"#ff0000\""),
                        QStringLiteral("x=\"2\" y=\"0\" width=\"1\" height=\"1\" fill=\"#0000ff\""),
                        QStringLiteral("x=\"1\" y=\"1\" width=\"2\" height=\"1\" fill=\"#008000\""),
                    }));
}

QTEST_GUILESS_MAIN(IconSizesTest)
#include "icon_sizes_test.moc"
