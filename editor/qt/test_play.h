// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Test-Play in the game's own window: the game opens the level shown, on a
// copy of the set that holds the edits not yet saved (see scratch_copies.h),
// at the editor's zoom, its messages naming the designer's file. One game
// window serves every Test-Play: the first starts it, the next ones send it
// their level. A set the game would refuse, or a level with no character,
// is said so before anything starts.
#pragma once

#include <functional>

#include <QObject>
#include <QStringList>

#include "editor/level_set_document.h"

class QProcess;
class ScratchCopies;

class TestPlay : public QObject {
    Q_OBJECT
public:
    TestPlay(ScratchCopies& copies, QObject* parent = nullptr);
    ~TestPlay() override;

    // Plays level `level` (0-based) of the set edited from `path` (empty for
    // a new set, then known by `fileName`). Returns why it could not, or
    // empty.
    QString play(const LevelSetDocument& document, const QString& path, const QString& fileName, int level, int zoom);
    // Whether the game window this editor started is still open.
    bool running() const;

    // The game beside the editor, else on the PATH; empty when neither.
    static QString gameProgram();

    // How the game is found and started; tests replace them.
    std::function<QString()> findGame = &TestPlay::gameProgram;
    std::function<void(QProcess& game, const QString& program, const QStringList& arguments)> launch;

private:
    ScratchCopies& copies_;
    QProcess* game_;
};
