#include "screens/qt/window_setup.h"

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

void centreOnScreen(QWidget* window)
{
    if (const QScreen* screen = window->screen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}
