// Test-play: the real game opens the level shown, on a copy of the set that
// holds the edits not yet saved (see scratch_copies.h).
#pragma once

#include <functional>

#include <QObject>
#include <QStringList>

#include "editor/level_set_document.h"

class ScratchCopies;

class TestPlay : public QObject {
    Q_OBJECT
public:
    TestPlay(ScratchCopies& copies, QObject* parent = nullptr);

    // Writes the copy and starts the game on level `level` (0-based). Returns
    // why it could not, or empty.
    QString play(const LevelSetDocument& document, const QString& fileName, int level);

    // The game beside the editor, else on the PATH; empty when neither.
    static QString gameProgram();

    // How the game is found and started without waiting for it; tests
    // replace them.
    std::function<QString()> findGame = &TestPlay::gameProgram;
    std::function<bool(const QString& program, const QStringList& arguments)> launch;

private:
    ScratchCopies& copies_;
};
