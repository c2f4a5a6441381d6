// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/window_setup.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

QString literalTitle(const QString& text)
{
    if (text.isEmpty()) return QStringLiteral(" ");
    QString title = text;
    return title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour, bool fillBackground)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
    if (fillBackground) widget->setAutoFillBackground(true);
}

void makeFlatButton(QPushButton* button, const QColor& colour)
{
    setColour(button, QPalette::Button, colour, false);
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black; border: 1px solid black; }"
                                         "QPushButton:pressed { background-color: %2; }")
                              .arg(colour.name(), colour.darker(125).name()));
}

void widenForTitle(QWidget* window)
{
    QFont bold = window->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int width = metrics.horizontalAdvance(window->windowTitle()) + 4 * 2 * metrics.height();
    // A dialog's layout sets the window's minimum size itself, so a strut
    // widens a top-to-bottom layout; some dialogs build their layout only
    // when first asked for their size.
    window->adjustSize();
    auto* column = qobject_cast<QBoxLayout*>(window->layout());
    if (column && (column->direction() == QBoxLayout::TopToBottom || column->direction() == QBoxLayout::BottomToTop)) {
        const QMargins margins = column->contentsMargins();
        column->addStrut(width - margins.left() - margins.right());
    } else {
        window->setMinimumWidth(qMax(window->minimumWidth(), width));
    }
}

void centreOnScreen(QWidget* window)
{
    if (const QScreen* screen = window->screen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

namespace {

// Where a label draws its text: inside the frame and margin, indented on
// the left and at the top by half an "x" of the label's font when a framed
// label sets no indent (as QLabel does).
QRect textRoom(const QLabel* label, const QFont& font)
{
    QRect room =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = QFontMetrics(font).horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
    if (indent > 0) room.adjust(indent, indent, 0, 0);
    return room;
}

}  // namespace

void fitLabelText(QLabel* label, const QFont& font)
{
    QFont fitted = font;
    for (qreal size = font.pointSizeF(); size >= 6.0; size -= 0.5) {
        fitted.setPointSizeF(size);
        const QRect room = textRoom(label, fitted);
        const QRect needed = QFontMetrics(fitted).boundingRect(room, Qt::TextWordWrap, label->text());
        if (needed.height() <= room.height() && needed.width() <= room.width()) break;
    }
    label->setFont(fitted);
}
