// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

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
    setFixedSize(kSize);
}

void BoardWidget::setZoom(int zoom)
{
    zoom_ = std::clamp(zoom, 1, kMaxZoom);
    setFixedSize(kSize * zoom_);
    update();
}

QRect BoardWidget::shownRect(int cell) const
{
    const QRect r = cellRect(cell);
    return QRect(r.topLeft() * zoom_, r.size() * zoom_);
}

QRect BoardWidget::cellRect(int cell)
{
    return QRect((cell % kSide) * kPitch, (cell / kSide) * kPitch, kTileSize, kTileSize);
}

std::bitset<BoardWidget::kCells> BoardWidget::cellsShowing(const QRegion& region, int zoom)
{
    std::bitset<kCells> shown;
    const int pitch = kPitch * zoom;
    const auto index = [pitch](int pixel) { return std::clamp(pixel / pitch, 0, kSide - 1); };
    for (const QRect& r : region)
        for (int row = index(r.top()); row <= index(r.bottom()); ++row)
            for (int col = index(r.left()); col <= index(r.right()); ++col) shown.set(kSide * row + col);
    return shown;
}

void BoardWidget::setPicture(int cell, int pic)
{
    if (cell < 0 || cell >= kCells) return;
    const int floor = floorOf_ ? floorOf_(cell) : 0;
    if (pictures_[cell] == pic && floors_[cell] == floor) return;
    const bool shownAlike = pictures_[cell] == pic && !floorsShown_;
    pictures_[cell] = pic;
    floors_[cell] = floor;
    if (!shownAlike) update(shownRect(cell));
}

void BoardWidget::setFloorSource(std::function<int(int cell)> floorOf)
{
    floorOf_ = std::move(floorOf);
    readFloors();
}

void BoardWidget::readFloors()
{
    for (int cell = 0; cell < kCells; ++cell) floors_[cell] = floorOf_ ? floorOf_(cell) : 0;
}

void BoardWidget::showFloorsUnderObjects(bool shown)
{
    if (shown == floorsShown_) return;
    floorsShown_ = shown;
    readFloors();
    update();
}

void BoardWidget::showColourMarks(bool shown)
{
    if (shown == marksShown_) return;
    marksShown_ = shown;
    update();
}

void BoardWidget::fill(int pic)
{
    for (int cell = 0; cell < kCells; ++cell) setPicture(cell, pic);
}

void BoardWidget::paintEvent(QPaintEvent* event)
{
    // Only the cells that show a pixel of the region: a changed cell costs
    // itself and the three later neighbours that overlap it.
    const std::bitset<kCells> shown = cellsShowing(event->region(), zoom_);

    QPainter painter(this);
    // Pixel art: scale by repeating pixels, whatever the device-pixel ratio.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Painted in cell order, so a shared pixel line belongs to the right or
    // lower neighbour.
    for (int cell = 0; cell < kCells; ++cell)
        if (shown[cell]) paintCell(painter, cell);
}

void BoardWidget::paintCell(QPainter& painter, int cell) const
{
    const QRect r = shownRect(cell);
    const int pic = pictures_[cell];
    const int floor = floors_[cell];
    // An object over its floor; a floor of no picture keeps the object's
    // own grass.
    const QPixmap object = floorsShown_ && floor > 0 && floor != pic ? objectPicture(pic) : QPixmap();
    if (object.isNull()) {
        painter.drawPixmap(r, tilePicture(pic));
    } else {
        painter.drawPixmap(r, tilePicture(floor));
        if (const QPixmap mark = markPicture(floor); marksShown_ && !mark.isNull()) painter.drawPixmap(r, mark);
        painter.drawPixmap(r, object);
    }
    if (!marksShown_) return;
    if (const QPixmap mark = markPicture(pic); !mark.isNull()) painter.drawPixmap(r, mark);
}
