// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// brimvale-make-pseudo-language SOURCE.ts OUT.ts: the pseudo-language "qps"
// of every text in SOURCE.ts (lupdate's list of the texts in the sources):
// each letter that has an accented form takes it, vowels are doubled until the
// text is two fifths longer (then tildes), and the whole stands in brackets,
// so that a text cut short in a window shows it, by a missing bracket if by
// nothing else. Arguments (%1, %n), a menu's "&" and its letter, markup,
// entities and a file filter's patterns are kept as they are.
#include <cstdio>

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "language/ts_file.h"

namespace {

QChar accented(QChar c)
{
    static const QString plain = QStringLiteral("aeiouycnszAEIOUYCNSZ");
    static const QString marked = QStringLiteral("áéíöüýçñšžÁÉÍÖÜÝÇÑŠŽ");
    const qsizetype at = plain.indexOf(c);
    return at < 0 ? c : marked[at];
}

bool isVowel(QChar c)
{
    return QStringLiteral("aeiouyAEIOUY").contains(c);
}

// Where what starts at `i` must stay as it is, how long it is; else 0.
qsizetype keptAt(const QString& s, qsizetype i)
{
    const QChar c = s[i];
    const QChar next = i + 1 < s.size() ? s[i + 1] : QChar();
    if (c == QLatin1Char('%') && (next.isDigit() || next == QLatin1Char('n'))) return 2;
    if (c == QLatin1Char('%') && next == QLatin1Char('L') && i + 2 < s.size()) return 3;
    if (c == QLatin1Char('&')) {
        const qsizetype semicolon = s.indexOf(QLatin1Char(';'), i);
        const bool entity = semicolon > i + 1 && semicolon - i <= 8 && !s.mid(i + 1, semicolon - i - 1).contains(QLatin1Char(' '));
        if (entity) return semicolon - i + 1;
        return next.isNull() ? 1 : 2;
    }
    if (c == QLatin1Char('<') && (next.isLetter() || next == QLatin1Char('/'))) {
        const qsizetype close = s.indexOf(QLatin1Char('>'), i);
        if (close > i) return close - i + 1;
    }
    return 0;
}

QString pseudo(const QString& text)
{
    if (text.isEmpty()) return text;
    qsizetype letters = 0;
    for (const QChar c : text) letters += c.isLetter();
    qsizetype extra = (text.size() * 2 + 4) / 5;
    QString out = QStringLiteral("[");
    for (qsizetype i = 0; i < text.size();) {
        if (const qsizetype kept = keptAt(text, i)) {
            out += text.mid(i, kept);
            i += kept;
            continue;
        }
        const QChar c = text[i++];
        out += accented(c);
        if (extra > 0 && letters > 0 && isVowel(c)) {
            out += accented(c);
            --extra;
        }
    }
    out += QString(extra, QLatin1Char('~'));
    return out + QLatin1Char(']');
}

// A file dialog's filters ("Level sets (*.txt);;All files (*)"): each
// name in the pseudo-language, its patterns as they are, for the dialog
// reads them.
QString pseudoFilters(const QString& text)
{
    static const QRegularExpression filter(QStringLiteral("^(.*\\S)(\\s*\\([^()]*\\*[^()]*\\))$"));
    QStringList parts = text.split(QStringLiteral(";;"));
    for (QString& part : parts) {
        const QRegularExpressionMatch m = filter.match(part);
        part = m.hasMatch() ? pseudo(m.captured(1)) + m.captured(2) : pseudo(part);
    }
    return parts.join(QStringLiteral(";;"));
}

QString pseudoText(const QString& text)
{
    return text.contains(QLatin1String("(*")) ? pseudoFilters(text) : pseudo(text);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: brimvale-make-pseudo-language SOURCE.ts OUT.ts\n");
        return 2;
    }
    QString error;
    std::optional<TsFile> file = readTsFile(QString::fromLocal8Bit(argv[1]), &error);
    if (!file) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(error));
        return 2;
    }
    // English's rule for counted texts: one form for 1, one for the rest.
    file->language = QStringLiteral("en");
    for (TsMessage& m : file->messages) {
        const QString one = pseudoText(m.comment.isEmpty() ? m.source : m.comment);
        m.translations = m.numerus ? QStringList{one, pseudoText(m.source)} : QStringList{pseudoText(m.source)};
        m.finished = true;
    }
    if (!writeTsFile(QString::fromLocal8Bit(argv[2]), *file)) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
        return 2;
    }
    return 0;
}
