// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/qt/status_line.h"

#include <QPainter>

// Draws one line of text, cut with an ellipsis on the right when the widget is too narrow, while
// the full text is kept so that a wider widget shows more of it.
StatusLine::StatusLine(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize StatusLine::sizeHint() const
{
    // The hint comes from the font alone and not from the text, so setText() has no need to ask
    // for a new layout.
    return QSize(fontMetrics().averageCharWidth() * 60, fontMetrics().height() + 4);
}

void StatusLine::setText(const QString& text)
{
    if (text == text_) return;
    text_ = text;
    update();
}

void StatusLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect area = rect().adjusted(2, 0, -2, 0);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(text_, Qt::ElideRight, area.width()));
}
