// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/language_menu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>

#include "language/language.h"
#include "screens/qt/main_window.h"

namespace {

struct LanguageMenuTexts {
    Q_DECLARE_TR_FUNCTIONS(LanguageMenu)
};

// Marked for the translators but left in English, since it is to be translated into the language
// just chosen and not the one being spoken.
const char* const kFromNextStart =
    QT_TRANSLATE_NOOP("LanguageMenu", "Brimvale speaks %1 from its next start. The level editor does too.");

}  // namespace

void addLanguageItems(QMenu* menu, QSettings& settings, QMainWindow* parent)
{
    // A QActionGroup is exclusive by default, so checking one language unchecks the others.
    auto* group = new QActionGroup(menu);
    const QString chosen = chosenLanguage(settings);
    // An empty code stands for following the system's language; its item is named
    // mnuLanguage_system.
    const auto add = [&](const QString& code, const QString& text) {
        QAction* item = menu->addAction(text);
        item->setObjectName(QStringLiteral("mnuLanguage_%1").arg(code.isEmpty() ? QStringLiteral("system") : code));
        item->setCheckable(true);
        item->setChecked(code == chosen);
        group->addAction(item);
        // The settings are captured by reference and the parent as a pointer, so both must outlive
        // the menu's items; the code is copied because the loop's string is gone by then.
        QObject::connect(item, &QAction::triggered, menu, [&settings, parent, code] {
            // Triggered also comes from clicking the item already checked; nothing is saved or
            // said then.
            if (code == chosenLanguage(settings)) return;
            chooseLanguage(settings, code);
            // Said in the language chosen: the player reads that one.
            const QString meant = languageMeant(code);
            // The choice is saved in either case. The box is skipped when the language meant is
            // already spoken, as when the system item is chosen and the system's language is the
            // current one.
            if (meant != spokenLanguage())
                QMessageBox::information(parent, QStringLiteral("Brimvale"),
                                         translatedInto(meant, "LanguageMenu", kFromNextStart).arg(languageName(meant)));
        });
    };
    add({}, LanguageMenuTexts::tr("&System Language (%1)").arg(languageName(systemLanguage())));
    menu->addSeparator();
    // Each language in its own words, for a player who cannot read the one
    // spoken now.
    for (const Language& language : playerLanguages())
        add(QString::fromLatin1(language.code), QLatin1Char('&') + QString::fromUtf8(language.name));
}

void addLanguageMenu(MainWindow& window, QSettings& settings)
{
    QMenu* view = window.menu(QStringLiteral("mnuView"), LanguageMenuTexts::tr("&View"));
    QMenu* languages = view->addMenu(LanguageMenuTexts::tr("&Language"));
    languages->setObjectName(QStringLiteral("mnuLanguage"));
    addLanguageItems(languages, settings, &window);
}
