// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The lookup in the translations loaded for the language spoken, which works
// without an application object (the command-line tools make none).
#pragma once

#include <QString>

// The translation of `source`, or a null text where the language spoken has
// none (English has none at all). `n` picks a counted text's form.
QString lookUp(const char* context, const char* source, const char* disambiguation = nullptr, int n = -1);
