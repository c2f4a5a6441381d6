// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// How a command-line tool words its messages: in the system's language, as
// other Linux tools do (LANG=C, or no translation, gives the English words),
// where the build has the translations; in English in a build without Qt.
#pragma once

#include <string>

#include "levels/message.h"

// At the start of main, before the first message.
void speakTheSystemsLanguage();
// The message in the language spoken, as UTF-8.
std::string said(const Message& message);
