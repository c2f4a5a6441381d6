#include "screens/qt/board_widget.h"

#include <QPaintEvent>
#include <QPainter>

#include "screens/qt/pictures.h"

BoardWidget::BoardWidget(QWidget* parent) : QWidget(parent)
{
    // Every pixel is painted by the cells; nothing behind needs erasing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

QRect BoardWidget::cellRect(int cell)
{
    return QRect((cell % kSide) * kPitch, (cell / kSide) * kPitch, kTileSize, kTileSize);
}

void BoardWidget::setPicture(int cell, int pic)
{
    if (cell < 0 || cell >= kCells || pictures_[cell] == pic) return;
    pictures_[cell] = pic;
    update(cellRect(cell));
}

void BoardWidget::fill(int pic)
{
    for (int cell = 0; cell < kCells; ++cell) setPicture(cell, pic);
}

void BoardWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Pixel art: scale by repeating pixels, whatever the device-pixel ratio.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Painted in cell order, so a shared pixel line belongs to the right or
    // lower neighbour.
    for (int cell = 0; cell < kCells; ++cell) {
        const QRect r = cellRect(cell);
        if (event->region().intersects(r)) painter.drawPixmap(r, tilePicture(pictures_[cell]));
    }
}
