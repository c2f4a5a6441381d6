// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// What a window shows in words, for the tests of the languages: every text
// of its widgets, menus, actions, headers, items and tips, each with where
// it stands; and which of them are English.
#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

struct ShownText {
    QString text;
    QString where;  // the widget's class and object name
};

// Every text `window` shows or would show on hovering or opening: its title,
// its widgets' (shown ones only) and its menus' items, tool tips included.
QList<ShownText> shownTexts(QWidget* window);

// The English words in `text` from a list of words that German and French
// never use (articles, the commonest verbs, the windows' own words: "the",
// "you", "open", "save", "moves"...), lower-cased: empty for a translated
// text, and for a tile code, a number, a key name or a file name.
QStringList englishWordsIn(const QString& text);

// The items of a menu, or of a main window's menu bar, that share their
// underlined letter with an earlier item ("&Datei" beside "&Drucken"):
// Alt and the letter would only move between them.
QStringList sharedMenuLetters(QWidget* window);

// The texts of `window` that its widgets cut: a label whose words need more
// room than it has where it draws them, a button narrower than its text, an
// empty field narrower than its hint, a menu that the menu bar has no room
// for, a list whose columns scroll sideways (its last column's title) or
// whose header is narrower than a title.
QList<ShownText> cutTexts(QWidget* window);

// The English texts (their menu letter's "&" taken out) that a language's
// .ts file translates with other words.
QSet<QString> translatedSources(const QString& tsFile);
