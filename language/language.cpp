// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "language/language.h"

#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QStringList>
#include <QTranslator>

#include "language/translators.h"

// Outside any namespace, as the resource's own function is.
static void initTranslationsResource()
{
    Q_INIT_RESOURCE(translations);
}

namespace {

constexpr Language kPlayerLanguages[] = {
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Français"},
};

const QString kLanguageKey = QStringLiteral("view/language");

bool spoken(const QString& code)
{
    // The pseudo-language is missing from kPlayerLanguages, so playerLanguages() never offers it,
    // but its code is accepted here like the others.
    if (code == QLatin1String(kPseudoLanguage)) return true;
    for (const Language& language : kPlayerLanguages)
        if (code == QLatin1String(language.code)) return true;
    return false;
}

// "de" of "de_AT.UTF-8@euro".
QString languageOf(const QString& locale)
{
    // Stops at the first character that is no letter: "de_AT.UTF-8" gives "de", "C.UTF-8" gives
    // "c", and an empty locale gives an empty text.
    qsizetype end = 0;
    while (end < locale.size() && locale[end].isLetter()) ++end;
    return locale.left(end).toLower();
}

struct Spoken {
    QString code = QStringLiteral("en");
    std::vector<std::unique_ptr<QTranslator>> translators;  // Brimvale's first, then Qt's
};

// The one state that speak(), spokenLanguage() and lookUp() share, made at the first call with
// "en" and no translators.
Spoken& now()
{
    static Spoken spoken;
    return spoken;
}

// Clearing the list destroys the old translators, so speak() takes them out of the application
// before it calls this. A translator whose file does not load is left out, and English keeps the
// list empty.
void loadTranslations(Spoken& s)
{
    initTranslationsResource();
    s.translators.clear();
    if (s.code == QLatin1String("en")) return;
    auto own = std::make_unique<QTranslator>();
    if (own->load(QStringLiteral(":/translations/brimvale_%1.qm").arg(s.code))) s.translators.push_back(std::move(own));
    // Qt's own dialogs (the file dialog, the buttons of a box), from Qt's
    // translations where the system has them.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_%1").arg(s.code), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        s.translators.push_back(std::move(qt));
}

}  // namespace

std::span<const Language> playerLanguages()
{
    return kPlayerLanguages;
}

QString systemLanguage()
{
    QString locale;
    // A variable that is set but empty is passed over like one that is unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(name);
        if (!locale.isEmpty()) break;
    }
    const QString language = languageOf(locale);
    // Decided before LANGUAGE is read: with LANG=C and LANGUAGE=de the answer is still "en".
    if (language.isEmpty() || language == QLatin1String("c") || language == QLatin1String("posix"))
        return QStringLiteral("en");
    // With LANGUAGE=es:fr and LANG=de_AT.UTF-8 the list is es, fr, de_AT.UTF-8: "es" is not
    // spoken, so "fr" is returned.
    QStringList wanted = qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    wanted << locale;
    for (const QString& one : wanted)
        if (spoken(languageOf(one))) return languageOf(one);
    return QStringLiteral("en");
}

QString chosenLanguage(const QSettings& settings)
{
    const QString code = settings.value(kLanguageKey).toString();
    return spoken(code) ? code : QString();
}

void chooseLanguage(QSettings& settings, const QString& code)
{
    // Without the key chosenLanguage() returns an empty text, which languageMeant() turns into the
    // system's language.
    if (code.isEmpty()) settings.remove(kLanguageKey);
    else settings.setValue(kLanguageKey, code);
    settings.sync();
}

void speak(const QString& code)
{
    Spoken& s = now();
    const QString chosen = spoken(code) ? code : QStringLiteral("en");
    // The same code again keeps the loaded translators, unless none could be loaded for it: then
    // loading is tried once more.
    if (chosen != s.code || (s.translators.empty() && chosen != QLatin1String("en"))) {
        if (QCoreApplication::instance())
            for (const auto& t : s.translators) QCoreApplication::removeTranslator(t.get());
        s.code = chosen;
        loadTranslations(s);
    }
    // Qt asks the translator installed last first, so going backwards puts Brimvale's before Qt's
    // own. Removing each one first keeps a repeated call from installing it twice.
    if (QCoreApplication::instance())
        for (auto t = s.translators.rbegin(); t != s.translators.rend(); ++t) {
            QCoreApplication::removeTranslator(t->get());
            QCoreApplication::installTranslator(t->get());
        }
}

QString languageMeant(const QString& chosen)
{
    return chosen.isEmpty() ? systemLanguage() : chosen;
}

void speakChosenLanguage(const QSettings& settings)
{
    speak(languageMeant(chosenLanguage(settings)));
}

QString languageName(const QString& code)
{
    for (const Language& language : kPlayerLanguages)
        if (code == QLatin1String(language.code)) return QString::fromUtf8(language.name);
    return code;
}

QString translatedInto(const QString& code, const char* context, const char* source)
{
    initTranslationsResource();
    // A translator of its own, never installed, so the language spoken now stays as it is.
    QTranslator translator;
    if (spoken(code) && translator.load(QStringLiteral(":/translations/brimvale_%1.qm").arg(code))) {
        const QString found = translator.translate(context, source);
        if (!found.isNull()) return found;
    }
    return QString::fromUtf8(source);
}

QString spokenLanguage()
{
    return now().code;
}

// Asks the loaded translators directly, Brimvale's first, and so works without an application. The
// result is a null text when none has the source, as in English, where there are none.
QString lookUp(const char* context, const char* source, const char* disambiguation, int n)
{
    for (const auto& t : now().translators) {
        const QString found = t->translate(context, source, disambiguation, n);
        if (!found.isNull()) return found;
    }
    return {};
}
