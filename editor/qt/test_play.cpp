#include "editor/qt/test_play.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "editor/level_set_writer.h"
#include "editor/save_file.h"

TestPlay::TestPlay(QObject* parent) : QObject(parent)
{
    launch = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
}

TestPlay::~TestPlay() = default;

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
    if (!folder_) folder_ = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("brimvale-editor-XXXXXX")));
    if (!folder_->isValid()) return QStringLiteral("No folder for the copy to play: %1").arg(folder_->errorString());
    // A folder for each copy: a game still running keeps the file it read.
    const QString sub = QString::number(++copies_);
    QDir(folder_->path()).mkpath(sub);
    const QString copy = QDir(folder_->path()).filePath(sub + QLatin1Char('/') + fileName);
    if (const std::string why = saveAtomically(copy.toStdString(), writeLevelSet(document.contents()).bytes); !why.empty())
        return QStringLiteral("The copy to play could not be written: %1").arg(QString::fromStdString(why));
    const QStringList arguments{copy, QStringLiteral("--level"), QString::number(level + 1)};
    if (!launch(game, arguments)) return QStringLiteral("The game could not be started: %1").arg(game);
    return {};
}
