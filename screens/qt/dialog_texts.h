// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Turning the game's texts into what Qt's dialogs take.
#pragma once

#include <string>

#include <QString>
#include <QStringList>

// A text for a message or input box, past a few thousand characters or a few
// dozen lines cut short with an ellipsis: a level set may hold a message of
// any length, and laying out megabytes of wrapped text would freeze the game.
QString boxText(const QString& text);

// The file dialog's filters, "Name|pattern|Name|pattern", as Qt's
// "Name (pattern)" entries, the names in the player's language (the game's
// own words). "*.*" means every file, named or not.
QStringList fileFilters(const std::string& filter);
