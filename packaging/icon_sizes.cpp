// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Enlarging pixel art for the icon theme's fixed sizes and writing it as SVG.
#include "packaging/icon_sizes.h"

#include <QColor>

// Enlarges square pixel art by whole factors, and writes pictures as SVG. The two functions share
// no state and can be called in either order. Each reads pixels from an ARGB32 copy, leaving the
// caller's images unchanged.
QImage iconAtSize(const std::vector<QImage>& art, int size)
{
    const QImage* best = nullptr;
    int bestSide = 0;
    for (const QImage& picture : art) {
        // Integer division drops the fraction: at size 48 a 32-wide picture gives 32, a 16-wide
        // one 48, and a 64-wide one 0.
        const int side = size / picture.width() * picture.width();
        // Without side > 0, a picture too large to fit would tie with the initial 0 and read
        // through the null best.
        if (side > bestSide || (side > 0 && side == bestSide && picture.width() > best->width())) {
            best = &picture;
            bestSide = side;
        }
    }
    if (best == nullptr) return {};

    const QImage source = best->convertToFormat(QImage::Format_ARGB32);
    const int factor = bestSide / source.width();
    // An odd remainder leaves the extra pixel at the right and bottom: 21 - 16 gives a margin of
    // 2.
    const int margin = (size - bestSide) / 2;
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    for (int y = 0; y < bestSide; ++y) {
        for (int x = 0; x < bestSide; ++x) icon.setPixel(margin + x, margin + y, source.pixel(x / factor, y / factor));
    }
    return icon;
}

QString svgOfPixels(const QImage& picture)
{
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = source.width();
    const int h = source.height();
    QString svg = QStringLiteral(
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\" "
                      "shape-rendering=\"crispEdges\">\n")
                      .arg(w)
                      .arg(h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w;) {
            const QRgb colour = source.pixel(x, y);
            // end stops one past the run, so a row A A B gives widths 2 and 1.
            int end = x + 1;
            while (end < w && source.pixel(end, y) == colour) ++end;
            if (qAlpha(colour) != 0) {
                svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"1\" fill=\"%4\"/>\n")
                           .arg(x)
                           .arg(y)
                           .arg(end - x)
                           .arg(QColor(colour).name());
            }
            x = end;
        }
    }
    return svg + QStringLiteral("</svg>\n");
}
