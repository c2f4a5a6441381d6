// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/fonts.h"

#include <QFont>

void installFontStandIns()
{
    static const struct {
        const char* family;
        const char* standIn;
    } standIns[] = {
        {"MS Sans Serif", "DejaVu Sans"},
        {"Times New Roman", "DejaVu Serif"},
        {"Courier New", "DejaVu Sans Mono"},
    };
    // A font is looked for under its own family first and under its stand-in
    // only when that is missing, so no check is needed here; asking the font
    // database whether a family exists would cost the start-up a full
    // resolution of font aliases.
    for (const auto& font : standIns)
        QFont::insertSubstitution(QString::fromLatin1(font.family), QString::fromLatin1(font.standIn));
}
