// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/dialog_texts.h"

#include "language/translated.h"
#include "play/level_flow.h"

namespace {

// Counted in QChars, UTF-16 units, before the ellipsis is added.
constexpr qsizetype kMaxChars = 4000;
constexpr qsizetype kMaxLines = 40;

}  // namespace

// The loop stops at the fortieth line break or, with fewer, leaves lineEnd at -1, so that only the
// length limit counts. The earlier of the two cuts wins, and a text within both comes back
// unchanged.
QString boxText(const QString& text)
{
    QString shown = text;
    qsizetype cut = qMin(shown.size(), kMaxChars);
    qsizetype lineEnd = -1;
    for (qsizetype line = 0; line < kMaxLines; ++line) {
        lineEnd = shown.indexOf(QLatin1Char('\n'), lineEnd + 1);
        if (lineEnd < 0) break;
    }
    if (lineEnd >= 0) cut = qMin(cut, lineEnd);
    if (cut == shown.size()) return shown;
    shown.truncate(cut);
    return shown + QChar(0x2026);
}

QStringList fileFilters(const std::string& filter)
{
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList filters;
    // Takes the parts in pairs, so a last name without a pattern is dropped. "Levels|*.lev" gives
    // "Levels (*.lev)"; a name that already has a parenthesis is kept as it is.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString name = translated(kGameTexts, parts[i].toUtf8().constData());
        const QString pattern = parts[i + 1] == QStringLiteral("*.*") ? QStringLiteral("*") : parts[i + 1];
        filters << (name.contains(QLatin1Char('(')) ? name : name + QStringLiteral(" (") + pattern + QLatin1Char(')'));
    }
    return filters;
}
