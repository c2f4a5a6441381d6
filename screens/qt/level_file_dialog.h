// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The file-open dialog in which the player picks a level set.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Asks for an existing file, offering `filters`, in the folder `start` names,
// or, when `start` is a file, in its folder with it selected; returns the
// path chosen, or an empty text when cancelled. The dialog is sized so that the Size, Type
// and Date columns show in full where the screen has room, and opens centred
// on `parent`, or on the screen when there is no visible parent.
QString chooseLevelFile(QWidget* parent, const QString& start, const QStringList& filters);
