// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// brimvale-editor: makes and changes Brimvale level sets.
#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>

#include "editor/qt/editor_icons.h"
#include "editor/qt/editor_window.h"
#include "editor/qt/file_control.h"
#include "language/language.h"

namespace {

// The translators' context of the command line's words.
struct EditorTexts {
    Q_DECLARE_TR_FUNCTIONS(EditorMain)
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication::setApplicationName(QStringLiteral("brimvale-editor"));
    QApplication::setOrganizationName(QStringLiteral("Brimvale"));
    QApplication::setApplicationVersion(QStringLiteral(BRIMVALE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.brimvale.editor"));

    // The command line is read before the window system is reached, so that
    // --help, --version and a mistake need no display.
    QStringList files;
    {
        const QCoreApplication text(argc, argv);
        QCommandLineParser parser;
        speakChosenLanguage(QSettings(QStringLiteral("Brimvale"), QStringLiteral("Brimvale")));
        parser.setApplicationDescription(EditorTexts::tr(
            "Makes and changes Brimvale level sets: paint both layers of every level with the game's tiles, "
            "name the levels, try them in the game and let the solver prove them."));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addPositionalArgument(QStringLiteral("FILE"), EditorTexts::tr("The level set to open (a new one if none)."),
                                     QStringLiteral("[FILE]"));
        parser.process(text);
        files = parser.positionalArguments();
        if (files.size() > 1) {
            fprintf(stderr, "brimvale-editor: %s\n%s", qPrintable(EditorTexts::tr("one level set at a time")),
                    qPrintable(parser.helpText()));
            return 2;
        }
    }

    QApplication app(argc, argv);
    speak(spokenLanguage());
    QApplication::setApplicationDisplayName(EditorTexts::tr("Brimvale Editor"));
    app.setWindowIcon(editorIcon());
    EditorWindow window;
    window.show();
    if (!files.isEmpty()) window.files().openPath(files.front());
    // Edits an editor left unsaved when it ended are offered back.
    window.files().offerRecovery();
    return app.exec();
}
