// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The game's Qt-free texts in the language spoken (language/language.h): a
// message of the rules, the reader, the checker or the solver, or a text a
// table marked for the translators, looked up by its English words.
#pragma once

#include <string>

#include <QString>

#include "levels/message.h"

QString translated(const Message& message);
// A text a table keeps as bare words (BRIMVALE_NOOP), in its context.
QString translated(const char* context, const char* text);
