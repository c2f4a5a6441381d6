// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "language/tool_language.h"

#include "language/language.h"
#include "language/translated.h"

// Connects the command-line tools to the translations: first the spoken language is set, then each
// message is worded in it.
void speakTheSystemsLanguage()
{
    speak(systemLanguage());
}

std::string said(const Message& message)
{
    return translated(message).toStdString();
}
