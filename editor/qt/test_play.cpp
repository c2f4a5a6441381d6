/*
 * Finds the game, writes a scratch copy of the set and starts the game on it as a detached
 * process; a step that fails ends play() with its reason.
 */
#include "editor/qt/test_play.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "editor/qt/scratch_copies.h"

TestPlay::TestPlay(ScratchCopies& copies, QObject* parent) : QObject(parent), copies_(copies)
{
    launch = [](const QString& program, const QStringList& arguments) {
        // A detached process outlives the editor, and the result tells only whether it started.
        return QProcess::startDetached(program, arguments);
    };
}

QString TestPlay::gameProgram()
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("brimvale"));
    if (QFileInfo(beside).isExecutable()) return beside;
    return QStandardPaths::findExecutable(QStringLiteral("brimvale"));
}

QString TestPlay::play(const LevelSetDocument& document, const QString& fileName, int level)
{
    const QString game = findGame();
    if (game.isEmpty()) return QStringLiteral("The game, brimvale, is neither beside the editor nor on the PATH.");
    QString why;
    const QString copy = copies_.write(document, fileName, why);
    if (copy.isEmpty()) return QStringLiteral("The copy to play could not be written: %1").arg(why);
    // The game gets its level counted from 1: level 0 here becomes "--level 1".
    const QStringList arguments{copy, QStringLiteral("--level"), QString::number(level + 1)};
    if (!launch(game, arguments)) return QStringLiteral("The game could not be started: %1").arg(game);
    return {};
}
