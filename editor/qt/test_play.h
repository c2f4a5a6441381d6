// Test-play: the real game opens the level shown, on a copy of the set that
// holds the edits not yet saved. The copy lives in a folder of its own for
// as long as the editor runs; the set's own file is never touched.
#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QStringList>

#include "editor/level_set_document.h"

class QTemporaryDir;

class TestPlay : public QObject {
    Q_OBJECT
public:
    explicit TestPlay(QObject* parent = nullptr);
    ~TestPlay() override;

    // Writes the copy, named as the set's file (the game's own set is known
    // by its name), and starts the game on level `level` (0-based). Returns
    // why it could not, or empty.
    QString play(const LevelSetDocument& document, const QString& fileName, int level);

    // The game beside the editor, else on the PATH; empty when neither.
    static QString gameProgram();

    // How the game is found and started without waiting for it; tests
    // replace them.
    std::function<QString()> findGame = &TestPlay::gameProgram;
    std::function<bool(const QString& program, const QStringList& arguments)> launch;

private:
    std::unique_ptr<QTemporaryDir> folder_;
    int copies_ = 0;
};
