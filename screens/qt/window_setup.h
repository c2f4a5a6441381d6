// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Small pieces of window set-up that the game's three windows share.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

class QFont;
class QLabel;
class QPushButton;
class QRect;
class QWidget;

// Qt reads "[*]" in a window title as the "modified" mark and drops it; a
// level name may hold it, so it is doubled to stand for itself. An empty
// title would show the program's name in the title bar instead, so it
// becomes one space.
QString literalTitle(const QString& text);

// The colours the windows use, as the game names them.
inline const QColor kLime{0, 255, 0};
inline const QColor kCyan{0, 255, 255};
inline const QColor kYellow{255, 255, 0};

// Gives `widget` the colour for `role` in every state (enabled, disabled,
// inactive); with fillBackground it paints its own background too.
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour, bool fillBackground = true);

// A push button filled flat with `colour` inside a thin black edge, as the
// game's windows want their coloured buttons (the style would draw a pale
// gradient); it darkens while pressed.
void makeFlatButton(QPushButton* button, const QColor& colour);

// Makes `window` wide enough for its title bar to show the whole title in a
// bold face beside the room of an icon and three buttons, which window
// managers draw there whatever the window asks for.
void widenForTitle(QWidget* window);

void centreOnScreen(QWidget* window);

// Where `label` draws its text in `font`: inside the frame and margin,
// indented on its aligned sides by half an "x" of the font when a framed
// label sets no indent, as QLabel paints it (its size hint counts a whole
// "x", and so asks for more room than the text takes).
QRect labelTextRoom(const QLabel* label, const QFont& font);

// The windows' texts were written for a narrow bitmap font, and in English:
// where the stand-in face or a language is wider, the word-wrapped text of
// `label` gets the largest size up to `font`'s own (down to 6 points) at
// which all of it fits where the label draws it.
void fitLabelText(QLabel* label, const QFont& font);

inline constexpr qreal kSmallestFittedSize = 6.0;

// The size fitLabelText would give `text` in `label`, in half points; 0
// where even the smallest is too large.
qreal fittingPointSize(const QLabel* label, const QFont& font, const QString& text);
