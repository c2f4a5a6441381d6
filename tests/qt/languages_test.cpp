// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The game in other languages: every window, menu and box of the game and
// of the editor speaks German and French with no English word left but the
// level set's own; the language is the system's as gettext finds it, or the
// player's choice; English stays the game's own words, and a level's
// message is never translated, even where it reads like one of the game's.
#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QSettings>
#include <QTest>

#include "language/language.h"
#include "language/translated.h"
#include "play/level_flow.h"
#include "tests/qt/qt_test_support.h"
#include "tests/qt/shown_texts.h"
#include "tests/qt/window_tour.h"

namespace {

// The words of `text` once the level set's own texts are taken out of it.
QString withoutOwnTexts(QString text, const QStringList& own)
{
    for (const QString& t : own)
        if (!t.isEmpty()) text.replace(t, QStringLiteral(" "));
    return text;
}

// Every English text the tour shows, as "window: widget: text (words)".
QStringList englishShown(void (*tour)(const WindowVisit&, QStringList*), const QString& tsFile)
{
    const QSet<QString> translated = translatedSources(tsFile);
    QStringList found;
    QList<QPair<QString, ShownText>> shown;
    QStringList own;
    tour([&](const QString& what, QWidget* window) {
        if (qEnvironmentVariableIsSet("BRIMVALE_TOUR_TRACE")) qInfo("visiting %s", qPrintable(what));
        for (const ShownText& t : shownTexts(window)) shown.push_back({what, t});
        for (const QString& pair : sharedMenuLetters(window)) found << QStringLiteral("%1: the letter of %2").arg(what, pair);
    }, &own);
    for (const auto& [what, t] : shown) {
        const QString words = withoutOwnTexts(t.text, own);
        const QStringList english = englishWordsIn(words);
        const bool untranslated = translated.contains(QString(t.text).remove(QLatin1Char('&')));
        if (english.isEmpty() && !untranslated) continue;
        const QString line = QStringLiteral("%1: %2: \"%3\" (%4)")
                                 .arg(what, t.where, t.text.left(160),
                                      untranslated ? QStringLiteral("has a translation") : english.join(QLatin1Char(' ')));
        if (!found.contains(line)) found << line;
    }
    return found;
}

}  // namespace

class LanguagesTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { speak(QStringLiteral("en")); }
    void theGameSpeaksTheLanguageWholly_data();
    void theGameSpeaksTheLanguageWholly();
    void theEditorSpeaksTheLanguageWholly_data() { theGameSpeaksTheLanguageWholly_data(); }
    void theEditorSpeaksTheLanguageWholly();
    void noLanguageCutsAText_data();
    void noLanguageCutsAText();
    void theSystemsLanguageIsFoundAsGettextFindsIt();
    void theChoiceInTheSettingsComesFirst();
    void englishIsTheGamesOwnWordsAndALevelsMessageStaysItsOwn();
};

void LanguagesTest::theGameSpeaksTheLanguageWholly_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("French") << QStringLiteral("fr");
}

void LanguagesTest::theGameSpeaksTheLanguageWholly()
{
    QFETCH(QString, language);
    speak(language);
    QCOMPARE(spokenLanguage(), language);
    const QStringList english =
        englishShown(tourGameWindows, QStringLiteral(BRIMVALE_TRANSLATIONS "/brimvale_%1.ts").arg(language));
    for (const QString& line : english) qInfo("English: %s", qPrintable(line));
    QVERIFY2(english.isEmpty(), qPrintable(QStringLiteral("%1 English texts, listed above").arg(english.size())));
}

void LanguagesTest::theEditorSpeaksTheLanguageWholly()
{
    QFETCH(QString, language);
    speak(language);
    const QStringList english =
        englishShown(tourEditorWindows, QStringLiteral(BRIMVALE_TRANSLATIONS "/brimvale_%1.ts").arg(language));
    for (const QString& line : english) qInfo("English: %s", qPrintable(line));
    QVERIFY2(english.isEmpty(), qPrintable(QStringLiteral("%1 English texts, listed above").arg(english.size())));
}

void LanguagesTest::noLanguageCutsAText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("editor");
    for (const char* language : {kPseudoLanguage, "de", "fr"}) {
        QTest::addRow("%s game", language) << QString::fromLatin1(language) << false;
        QTest::addRow("%s editor", language) << QString::fromLatin1(language) << true;
    }
}

// At 1x, in the pseudo-language (every text two fifths longer than its
// English) and in each translation, no widget cuts a text that it shows
// whole in English: a window that cuts one there has no room for a longer
// language. (The test's screen is small: some long hints of wide fields
// are cut in English too.)
void LanguagesTest::noLanguageCutsAText()
{
    QFETCH(QString, language);
    QFETCH(bool, editor);
    // Each window's widgets that cut a text, and the texts they cut.
    const auto cutsIn = [editor](const QString& spoken) {
        speak(spoken);
        QMap<QString, QString> cuts;
        QStringList own;
        const WindowVisit visit = [&](const QString& what, QWidget* window) {
            for (const ShownText& t : cutTexts(window)) cuts.insert(what + QStringLiteral(": ") + t.where, t.text);
        };
        if (editor) tourEditorWindows(visit, &own);
        else tourGameWindows(visit, &own);
        return cuts;
    };
    const QMap<QString, QString> english = cutsIn(QStringLiteral("en"));
    const QMap<QString, QString> cuts = cutsIn(language);
    QCOMPARE(spokenLanguage(), language);
    // The game's window at its narrowest (zoom 1) has room in its menu bar
    // for menu titles little longer than the English ones: the translations
    // are worded to fit it, but no words fit two fifths more.
    const bool barMayOverflow = language == QLatin1String(kPseudoLanguage) && !editor;
    int cut = 0;
    for (auto it = cuts.begin(); it != cuts.end(); ++it) {
        if (english.contains(it.key())) continue;
        if (barMayOverflow && it.key().contains(QLatin1String(": QMenuBar"))) continue;
        qInfo("Cut: %s: \"%s\"", qPrintable(it.key()), qPrintable(it.value().left(120)));
        ++cut;
    }
    QVERIFY2(cut == 0, qPrintable(QStringLiteral("%1 texts cut, listed above").arg(cut)));
}

void LanguagesTest::theSystemsLanguageIsFoundAsGettextFindsIt()
{
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language;
        const char* spoken;
    };
    const Case cases[] = {
        {"", "", "de_DE.UTF-8", "", "de"},
        {"", "", "fr_CA", "", "fr"},
        {"", "", "es_ES.UTF-8", "", "en"},
        {"", "", "", "", "en"},
        // LC_ALL comes before LC_MESSAGES, which comes before LANG.
        {"fr_FR.UTF-8", "de_DE.UTF-8", "en_GB.UTF-8", "", "fr"},
        {"", "de_AT@euro", "fr_FR.UTF-8", "", "de"},
        // LANGUAGE's list is read in order, the first language spoken wins...
        {"", "", "es_ES.UTF-8", "pt_BR:fr:de", "fr"},
        // ...but not where the locale is C: the tests and LANG=C are English.
        {"", "", "C", "de", "en"},
        {"C.UTF-8", "", "de_DE.UTF-8", "de", "en"},
        {"POSIX", "", "", "fr", "en"},
        // A list with nothing Brimvale speaks falls back on the locale's.
        {"", "", "de_CH.UTF-8", "it:es", "de"},
    };
    const QByteArray names[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
    QByteArray before[4];
    for (int k = 0; k < 4; ++k) before[k] = qgetenv(names[k]);
    for (const Case& c : cases) {
        const char* values[] = {c.lcAll, c.lcMessages, c.lang, c.language};
        for (int k = 0; k < 4; ++k) qputenv(names[k], values[k]);
        QCOMPARE(systemLanguage(), QString::fromLatin1(c.spoken));
    }
    for (int k = 0; k < 4; ++k) qputenv(names[k], before[k]);
}

void LanguagesTest::theChoiceInTheSettingsComesFirst()
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("Brimvale.conf")), QSettings::IniFormat);
    const QByteArray names[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
    QByteArray before[4];
    for (int k = 0; k < 4; ++k) before[k] = qgetenv(names[k]);
    for (int k = 0; k < 4; ++k) qputenv(names[k], k == 2 ? "de_DE.UTF-8" : "");
    speakChosenLanguage(settings);
    QCOMPARE(spokenLanguage(), QStringLiteral("de"));
    chooseLanguage(settings, QStringLiteral("fr"));
    speakChosenLanguage(settings);
    QCOMPARE(spokenLanguage(), QStringLiteral("fr"));
    QCOMPARE(settings.value(QStringLiteral("view/language")).toString(), QStringLiteral("fr"));
    // A value the game does not know counts as none: the system's again.
    settings.setValue(QStringLiteral("view/language"), QStringLiteral("tlh"));
    QCOMPARE(chosenLanguage(settings), QString());
    speakChosenLanguage(settings);
    QCOMPARE(spokenLanguage(), QStringLiteral("de"));
    chooseLanguage(settings, QString());
    QVERIFY(!settings.contains(QStringLiteral("view/language")));
    for (int k = 0; k < 4; ++k) qputenv(names[k], before[k]);
}

void LanguagesTest::englishIsTheGamesOwnWordsAndALevelsMessageStaysItsOwn()
{
    const Message won = TextKey{kGameTexts, kLevelWonText};
    QCOMPARE(translated(won), QString::fromUtf8(kLevelWonText));
    QCOMPARE(translated(Message("caf\xc3\xa9")), QStringLiteral("caf\u00e9"));
    speak(QStringLiteral("de"));
    QVERIFY(translated(won) != QString::fromUtf8(kLevelWonText));
    // A level whose message is the game's own words: shown as its file has it.
    GameInWindows g;
    const QString path = g.levelSet(QStringLiteral("own.txt"), {{kLevelWonText, "Copycat", {{112, "18"}}, {{113, "30"}}}});
    g.startWith(path);
    QString shown;
    answerNextBox([&](QWidget* box) { shown = qobject_cast<QMessageBox*>(box)->text(); });
    g.game.key(kKeyRight);
    QCOMPARE(shown, QString::fromUtf8(kLevelWonText));
    // A decimal in German writes a comma.
    QCOMPARE(translated(Message(BRIMVALE_TEXT("Test", "%1 s"), {Message::decimal(2.25, 2)})), QStringLiteral("2,25 s"));
}

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
