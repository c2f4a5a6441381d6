// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// brimvale-tour-screenshots LANGUAGE FOLDER: every window, menu and box of
// the game and of the level editor, toured as the languages test tours them,
// each saved as FOLDER/NN-game-WHAT.png or NN-editor-WHAT.png, for a person
// to look at: run it under Xvfb (QT_QPA_PLATFORM=xcb), and again with
// QT_SCALE_FACTOR=2. LANGUAGE is en, de, fr or qps.
#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

#include "language/language.h"
#include "tests/qt/window_tour.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: brimvale-tour-screenshots LANGUAGE FOLDER\n");
        return 2;
    }
    // The tour's settings, records and recent files go to a home of its own,
    // never the person's.
    QTemporaryDir home;
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qputenv(variable, home.path().toLocal8Bit());
    QApplication app(argc, argv);
    speak(QString::fromLocal8Bit(argv[1]));
    const QDir folder(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[2])));
    folder.mkpath(QStringLiteral("."));
    int shot = 0;
    QStringList own;
    for (const char* program : {"game", "editor"}) {
        const WindowVisit visit = [&](const QString& what, QWidget* window) {
            QString name = what.toLower();
            name.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
            const QString file = folder.filePath(
                QStringLiteral("%1-%2-%3.png").arg(++shot, 3, 10, QLatin1Char('0')).arg(QLatin1String(program), name));
            if (!window->grab().save(file)) std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        };
        if (qstrcmp(program, "game") == 0) tourGameWindows(visit, &own);
        else tourEditorWindows(visit, &own);
    }
    std::printf("%d screenshots in %s\n", shot, qPrintable(folder.path()));
    return 0;
}
