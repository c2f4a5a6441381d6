// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// brimvale-render-icons: writes a program's icons into the folders of the
// freedesktop hicolor icon theme, from the program's pixel art.
//
//   brimvale-render-icons OUT_DIR NAME SIZES ART...
//
// SIZES is a comma-separated list such as 16,22,32; each ART is a square
// picture (an XPM). Writes OUT_DIR/SIZExSIZE/apps/NAME.png for every size and
// OUT_DIR/scalable/apps/NAME.svg from the largest picture. Used by the build.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "packaging/icon_sizes.h"

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "brimvale-render-icons: %s\n", qPrintable(message));
    return 1;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: brimvale-render-icons OUT_DIR NAME SIZES ART...\n");
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);

    std::vector<QImage> art;
    for (int k = 4; k < argc; ++k) {
        const QString path = QString::fromLocal8Bit(argv[k]);
        const QImage picture(path);
        if (picture.isNull()) return fail(path + QStringLiteral(" could not be read"));
        if (picture.width() != picture.height()) return fail(path + QStringLiteral(" is not square"));
        art.push_back(picture);
    }
    const QImage& largest = *std::max_element(art.begin(), art.end(),
                                              [](const QImage& a, const QImage& b) { return a.width() < b.width(); });

    for (const QString& text : QString::fromLocal8Bit(argv[3]).split(QLatin1Char(','))) {
        bool ok = false;
        const int size = text.toInt(&ok);
        if (!ok || size <= 0) return fail(QStringLiteral("'%1' is not an icon size").arg(text));
        const QImage icon = iconAtSize(art, size);
        if (icon.isNull()) return fail(QStringLiteral("no picture is small enough for %1 pixels").arg(size));
        const QString path = QStringLiteral("%1/%2x%2/apps/%3.png").arg(outDir).arg(size).arg(name);
        if (!QDir().mkpath(QFileInfo(path).path()) || !icon.save(path, "PNG"))
            return fail(QStringLiteral("cannot write ") + path);
    }
    const QString svgPath = QStringLiteral("%1/scalable/apps/%2.svg").arg(outDir, name);
    if (!writeFile(svgPath, svgOfPixels(largest).toUtf8())) return fail(QStringLiteral("cannot write ") + svgPath);
    return 0;
}
