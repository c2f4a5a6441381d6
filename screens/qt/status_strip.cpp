// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/status_strip.h"

#include <QPainter>

#include "screens/qt/pictures.h"

namespace {

constexpr int kGap = 3;  // pixels at 1x between a picture, its count and the next

}  // namespace

StatusStrip::StatusStrip(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Status"));
}

void StatusStrip::setInfo(const StatusInfo& info)
{
    if (info == info_) return;
    info_ = info;
    update();
}

void StatusStrip::setZoom(int zoom)
{
    zoom_ = zoom;
    updateGeometry();
    update();
}

void StatusStrip::showColourMarks(bool shown)
{
    marks_ = shown;
    update();
}

QString StatusStrip::levelText() const
{
    return tr("Level %1 of %2").arg(info_.level).arg(info_.levels);
}

int StatusStrip::count(int item) const
{
    return item < 3 ? info_.keys[static_cast<std::size_t>(item)] : item == 3 ? info_.guns : info_.bombs;
}

QFont StatusStrip::shownFont(int zoom) const
{
    QFont f = font();
    f.setPointSizeF(f.pointSizeF() * zoom);
    return f;
}

QSize StatusStrip::sizeAt(int zoom) const
{
    // As wide as the board lets it be: the board sets the window's width.
    const int tile = kTileSize * zoom;
    return {tile, qMax(tile, QFontMetrics(shownFont(zoom)).height()) + 2 * zoom};
}

void StatusStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setFont(shownFont(zoom_));
    const QFontMetrics metrics(painter.font());
    const int tile = kTileSize * zoom_;
    const int top = (height() - tile) / 2;

    // The items from the right edge leftwards: bomb, gun, purple, red, blue.
    int right = width();
    for (int item = static_cast<int>(kPictures.size()) - 1; item >= 0; --item) {
        const QString n = QString::number(count(item));
        const int textWidth = metrics.horizontalAdvance(n);
        painter.drawText(QRect(right - textWidth, 0, textWidth, height()), Qt::AlignRight | Qt::AlignVCenter, n);
        right -= textWidth + zoom_;
        const int pic = kPictures[static_cast<std::size_t>(item)];
        const QRect shown(right - tile, top, tile, tile);
        painter.drawPixmap(shown, tilePicture(pic));
        if (const QPixmap mark = markPicture(pic); marks_ && !mark.isNull()) painter.drawPixmap(shown, mark);
        right -= tile + kGap * zoom_;
    }
    // The level in the room that is left: in words where they fit.
    const QString shortText = QStringLiteral("%1/%2").arg(info_.level).arg(info_.levels);
    const QString text = metrics.horizontalAdvance(levelText()) <= right ? levelText() : shortText;
    painter.drawText(QRect(0, 0, right, height()), Qt::AlignLeft | Qt::AlignVCenter, text);
}
