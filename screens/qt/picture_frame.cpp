// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/picture_frame.h"

#include <QPainter>

// A new picture is stored and a repaint scheduled; painting draws the border first, then stretches
// the picture over the contents rectangle, or stops when it is null.
PictureFrame::PictureFrame(QWidget* parent) : QFrame(parent) {}

void PictureFrame::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void PictureFrame::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(contentsRect(), picture_);
}
