// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/window_setup.h"

#include <QBoxLayout>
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
