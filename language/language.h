// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The languages Brimvale speaks and which one it speaks now. The programs
// with windows speak the player's choice (View → Language, kept in the
// game's settings file), else the system's; the command-line tools speak
// the system's, as other Linux programs do. English where neither is one of
// Brimvale's languages, and English words are the game's own: a language is
// only ever laid over them.
#pragma once

#include <span>

#include <QString>

class QSettings;

struct Language {
    const char* code;  // "en", "de", "fr"
    const char* name;  // in its own words: "English", "Deutsch", "Français"
};

// The languages a player may choose, English first.
std::span<const Language> playerLanguages();
// "qps": every text lengthened by about two fifths and written with accented
// letters, built from the sources at build time, for seeing that the
// windows cut no text. It is spoken only when asked for by its code.
inline constexpr const char* kPseudoLanguage = "qps";

// The first of the system's languages that Brimvale speaks, or "en", read as
// gettext reads them: the locale of messages from LC_ALL, LC_MESSAGES or
// LANG (the first that is set), where "C" and "POSIX" mean English; else
// the list in LANGUAGE, then that locale's language.
QString systemLanguage();

// The language chosen in the game's settings, or an empty text for the
// system's; a code Brimvale does not speak counts as none.
QString chosenLanguage(const QSettings& settings);
void chooseLanguage(QSettings& settings, const QString& code);

// Speaks `code` from now on (English for a code Brimvale does not speak):
// loads Brimvale's translations and Qt's own for its dialogs, and installs
// them in the application, if there is one yet. Calling it again with an
// application made since installs them there too.
void speak(const QString& code);
// What the programs with windows speak: the choice in `settings`, else the
// system's language.
void speakChosenLanguage(const QSettings& settings);
// The language spoken now, "en" before anything else was spoken.
QString spokenLanguage();
// What a choice means: `chosen`, or the system's language for none.
QString languageMeant(const QString& chosen);
// Brimvale's name of a language in its own words ("Deutsch"), or `code`.
QString languageName(const QString& code);
// One text in the language `code`, whichever is spoken: the translation of
// `source` in `context`, or `source` itself.
QString translatedInto(const QString& code, const char* context, const char* source);
