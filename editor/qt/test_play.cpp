// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/qt/test_play.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "editor/level_set_writer.h"
#include "editor/qt/play_refusals.h"
#include "editor/qt/scratch_copies.h"
#include "language/translated.h"
#include "levels/level_reader.h"

namespace {

// The game's zoom steps.
constexpr int kGameMaxZoom = 6;

}  // namespace

// The process object is a child of this one and is used again for each start, so one TestPlay has
// at most one game running.
TestPlay::TestPlay(ScratchCopies& copies, QObject* parent) : QObject(parent), copies_(copies), game_(new QProcess(this))
{
    // Only the game's output is forwarded to the editor's own; its standard input stays a pipe,
    // which play() writes to once the game is running.
    game_->setProcessChannelMode(QProcess::ForwardedChannels);
    launch = [](QProcess& game, const QString& program, const QStringList& arguments) { game.start(program, arguments); };
}

TestPlay::~TestPlay()
{
    // The game window goes with the editor that opened it.
    if (running()) {
        game_->kill();
        // kill() does not wait for the game to end. This gives it up to two seconds, so that the
        // process object is not destroyed under a running program.
        game_->waitForFinished(2000);
    }
}

QString TestPlay::gameProgram()
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("brimvale"));
    if (QFileInfo(beside).isExecutable()) return beside;
    return QStandardPaths::findExecutable(QStringLiteral("brimvale"));
}

bool TestPlay::running() const
{
    return game_->state() == QProcess::Running;
}

QString TestPlay::play(const LevelSetDocument& document, const QString& path, const QString& fileName, int level, int zoom)
{
    // What the game would say once started, said here first.
    const WrittenSet written = writeLevelSet(document.contents());
    // The check reads back the very bytes just written from the document, so edits not yet saved
    // are judged too.
    if (const LevelSetRead read = readLevelSetBytes(written.bytes); read.problem != LevelSetRead::Problem::None)
        return tr("The game would not open the set: %1")
            .arg(translated(problemMessage(fileName.toStdString(), read)));
    if (const QString refused = playRefusal(document, level); !refused.isEmpty()) return refused;

    const QString game = findGame();
    if (game.isEmpty()) return tr("The game, brimvale, is neither beside the editor nor on the PATH.");
    QString why;
    const QString copy = copies_.write(document, fileName, why);
    if (copy.isEmpty()) return tr("The copy to play could not be written: %1").arg(why);
    const QString shownAs = path.isEmpty() ? fileName : QDir::toNativeSeparators(path);
    // `level` counts from 0 and the game from 1, so level 0 is sent as "1"; an editor zoom of 8 is
    // sent as 6.
    const QString levelNumber = QString::number(level + 1), zoomText = QString::number(std::min(zoom, kGameMaxZoom));
    if (running()) {
        // One request is one line of four fields with tabs between them: zoom 2 and level 0 start
        // it with "2", then "1". The empty result below means that the line was handed to the
        // process, not that the game has acted on it.
        const QString line = QStringList{zoomText, levelNumber, shownAs, copy}.join(QLatin1Char('\t')) + QLatin1Char('\n');
        game_->write(line.toUtf8());
        return {};
    }
    launch(*game_, game,
           {copy, QStringLiteral("--level"), levelNumber, QStringLiteral("--zoom"), zoomText, QStringLiteral("--shown-as"),
            shownAs, QStringLiteral("--test-play")});
    // Blocks for up to five seconds, so that a program that fails to start is reported here and
    // not taken for a success.
    if (!game_->waitForStarted(5000)) return tr("The game could not be started: %1").arg(game);
    return {};
}
