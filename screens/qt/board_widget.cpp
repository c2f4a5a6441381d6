#include "screens/qt/board_widget.h"

#include <algorithm>
#include <bitset>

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
    // Only the cells that show a pixel of the region. Each picture overlaps
    // its right and lower neighbour by one pixel and the later one wins, so
    // a pixel shows the cell of its row and column at the 15-pixel pitch (the
    // last row and column keep their whole picture). A changed cell so costs
    // itself and the three later neighbours that overlap it.
    std::bitset<kCells> shown;
    const auto index = [](int pixel) { return std::clamp(pixel / kPitch, 0, kSide - 1); };
    for (const QRect& r : event->region())
        for (int row = index(r.top()); row <= index(r.bottom()); ++row)
            for (int col = index(r.left()); col <= index(r.right()); ++col) shown.set(kSide * row + col);

    QPainter painter(this);
    // Pixel art: scale by repeating pixels, whatever the device-pixel ratio.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Painted in cell order, so a shared pixel line belongs to the right or
    // lower neighbour.
    for (int cell = 0; cell < kCells; ++cell)
        if (shown[cell]) painter.drawPixmap(cellRect(cell), tilePicture(pictures_[cell]));
}
