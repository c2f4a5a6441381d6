// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/window_setup.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWidget>

// Prepares windows and labels: titles, colours, width, position and text size. widenForTitle
// measures the title the window already has, so the title must be set first. fitLabelText takes
// its size from fittingPointSize, which measures against labelTextRoom and so depends on the
// label's current geometry.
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
    // The icon and three buttons each get twice the font's height: at a height of 16, 4 * 2 * 16 =
    // 128 pixels beside the text.
    const int width = metrics.horizontalAdvance(window->windowTitle()) + 4 * 2 * metrics.height();
    // A dialog's layout sets the window's minimum size itself, so a strut
    // widens a top-to-bottom layout; some dialogs build their layout only
    // when first asked for their size.
    window->adjustSize();
    auto* column = qobject_cast<QBoxLayout*>(window->layout());
    if (column && (column->direction() == QBoxLayout::TopToBottom || column->direction() == QBoxLayout::BottomToTop)) {
        const QMargins margins = column->contentsMargins();
        // A strut lies inside the margins, so they come off: a width of 300 with margins of 9
        // gives 282.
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

QRect labelTextRoom(const QLabel* label, const QFont& font)
{
    QRect room =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    int indent = label->indent();
    // With an "x" 8 wide and a margin of 1 this gives 8 / 2 - 1 = 3; a result of zero or less
    // leaves the room as it is.
    if (indent < 0 && label->frameWidth() > 0)
        indent = QFontMetrics(font).horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
    if (indent > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        // Centred text has neither side's flag set, so it gets no indent in that direction.
        room.adjust(align & Qt::AlignLeft ? indent : 0, align & Qt::AlignTop ? indent : 0,
                    align & Qt::AlignRight ? -indent : 0, align & Qt::AlignBottom ? -indent : 0);
    }
    return room;
}

qreal fittingPointSize(const QLabel* label, const QFont& font, const QString& text)
{
    QFont fitted = font;
    for (qreal size = font.pointSizeF(); size >= kSmallestFittedSize; size -= 0.5) {
        fitted.setPointSizeF(size);
        // Measured anew for each size, because the default indent shrinks with the font.
        const QRect room = labelTextRoom(label, fitted);
        const QRect needed = QFontMetrics(fitted).boundingRect(room, Qt::TextWordWrap, text);
        if (needed.height() <= room.height() && needed.width() <= room.width()) return size;
    }
    return 0;
}

void fitLabelText(QLabel* label, const QFont& font)
{
    QFont fitted = font;
    const qreal size = fittingPointSize(label, font, label->text());
    // Text too large even at the smallest size still gets that size, and may then not fit.
    fitted.setPointSizeF(size > 0 ? size : kSmallestFittedSize);
    label->setFont(fitted);
}
