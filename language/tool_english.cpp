// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The command-line tools of a build without Qt speak English alone.
#include "language/tool_language.h"

void speakTheSystemsLanguage() {}

std::string said(const Message& message)
{
    return message.english();
}
