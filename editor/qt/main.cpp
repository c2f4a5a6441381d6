// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// brimvale-editor: makes and changes Brimvale level sets.
#include <QApplication>
#include <QCommandLineParser>

#include "editor/qt/editor_icons.h"
#include "editor/qt/editor_window.h"
#include "editor/qt/file_control.h"

int main(int argc, char** argv)
{
    QApplication::setApplicationName(QStringLiteral("brimvale-editor"));
    QApplication::setOrganizationName(QStringLiteral("Brimvale"));
    QApplication::setApplicationDisplayName(QStringLiteral("Brimvale Editor"));
    QApplication::setApplicationVersion(QStringLiteral(BRIMVALE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.brimvale.editor"));

    // The command line is read before the window system is reached, so that
    // --help, --version and a mistake need no display.
    QStringList files;
    {
        const QCoreApplication text(argc, argv);
        QCommandLineParser parser;
        parser.setApplicationDescription(QStringLiteral(
            "Makes and changes Brimvale level sets: paint both layers of every level with the game's tiles, "
            "name the levels, try them in the game and let the solver prove them."));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The level set to open (a new one if none)."),
                                     QStringLiteral("[FILE]"));
        parser.process(text);
        files = parser.positionalArguments();
        if (files.size() > 1) {
            fprintf(stderr, "brimvale-editor: one level set at a time\n%s", qPrintable(parser.helpText()));
            return 2;
        }
    }

    QApplication app(argc, argv);
    app.setWindowIcon(editorIcon());
    EditorWindow window;
    window.show();
    if (!files.isEmpty()) window.files().openPath(files.front());
    // Edits an editor left unsaved when it ended are offered back.
    window.files().offerRecovery();
    return app.exec();
}
