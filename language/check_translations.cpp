// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// brimvale-check-translations SOURCE.ts LANGUAGE.ts...: every text in
// SOURCE.ts (lupdate's list of the texts in the sources) has a finished
// translation in each LANGUAGE.ts, with the same arguments (%1..%9, and %n
// in a counted text's plural) and, where the English has a menu's "&", one
// of its own. Prints each fault; exit status 1 when there is one, 2 when a
// file cannot be read.
#include <cstdio>
#include <set>

#include <QHash>
#include <QRegularExpression>

#include "language/ts_file.h"

namespace {

QString keyOf(const TsMessage& m)
{
    return m.context + QChar(0) + m.source + QChar(0) + m.comment;
}

std::set<QString> argumentsOf(const QString& text)
{
    static const QRegularExpression argument(QStringLiteral("%L?[1-9n]"));
    std::set<QString> found;
    for (const QRegularExpressionMatch& m : argument.globalMatch(text)) found.insert(m.captured().remove(QLatin1Char('L')));
    return found;
}

// A menu's or a button's letter: "&" before a letter or a digit, but for an
// entity of markup ("&nbsp;"); "&&" is a plain "&".
int mnemonics(const QString& text)
{
    static const QRegularExpression entity(QStringLiteral("^&(#\\d+|[a-z]+);"));
    int n = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) ++i;
        else if (text[i + 1].isLetterOrNumber() && !entity.match(QStringView(text).mid(i)).hasMatch()) ++n;
    }
    return n;
}

QString shown(const TsMessage& m)
{
    return QStringLiteral("%1: \"%2\"").arg(m.context, m.source);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: brimvale-check-translations SOURCE.ts LANGUAGE.ts...\n");
        return 2;
    }
    QString error;
    const std::optional<TsFile> source = readTsFile(QString::fromLocal8Bit(argv[1]), &error);
    if (!source) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(error));
        return 2;
    }
    int faults = 0;
    const auto fault = [&faults](const char* file, const QString& what) {
        std::printf("%s: %s\n", file, qPrintable(what));
        ++faults;
    };
    for (int k = 2; k < argc; ++k) {
        const std::optional<TsFile> language = readTsFile(QString::fromLocal8Bit(argv[k]), &error);
        if (!language) {
            std::fprintf(stderr, "%s: %s\n", argv[k], qPrintable(error));
            return 2;
        }
        QHash<QString, const TsMessage*> byKey;
        for (const TsMessage& m : language->messages) byKey.insert(keyOf(m), &m);
        for (const TsMessage& m : source->messages) {
            const TsMessage* t = byKey.value(keyOf(m));
            if (!t) {
                fault(argv[k], shown(m) + QStringLiteral(" is missing (cmake --build build --target update-translations)"));
                continue;
            }
            if (!t->finished) {
                fault(argv[k], shown(m) + QStringLiteral(" is not translated"));
                continue;
            }
            const std::set<QString> wanted = argumentsOf(m.source);
            for (const QString& form : t->translations) {
                std::set<QString> found = argumentsOf(form);
                // A singular may say "one" where the plural says %n.
                if (m.numerus && !found.contains(QStringLiteral("%n"))) found.insert(QStringLiteral("%n"));
                if (found != wanted)
                    fault(argv[k], shown(m) + QStringLiteral(" has other arguments in \"%1\"").arg(form));
                if (mnemonics(m.source) != mnemonics(form))
                    fault(argv[k], shown(m) + QStringLiteral(" needs one \"&\" letter, as in English, in \"%1\"").arg(form));
            }
        }
    }
    if (faults > 0) std::printf("%d faults\n", faults);
    return faults > 0 ? 1 : 0;
}
