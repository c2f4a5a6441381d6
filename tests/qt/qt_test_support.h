// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// What the Qt Test suites share: a game in its real windows with the file
// dialog answered by the test, small level sets written to a temporary
// folder, and answering the modal boxes the game opens.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QColor>
#include <QStringList>
#include <QTemporaryDir>

#include "game/game_events.h"
#include "play/random_source.h"
#include "screens/qt/qt_view.h"
#include "tests/support/level_set_text.h"

class QWidget;

// Writes the level set to `path` in the file format the game reads.
void writeLevelSet(const QString& path, const std::vector<TestLevel>& levels);

// A game in the real windows. The file dialog takes its answers from
// `files` (an empty entry cancels) and notes how it was asked.
struct GameInWindows {
    QTemporaryDir dir;
    QtView view;
    ClockRandom random;
    Game game{view, random};
    QStringList files;
    QString dialogStart;  // the file the dialog opened on, or its folder
    QStringList dialogFilters;
    int dialogs = 0;

    GameInWindows();
    // A fixture set in the temporary folder; returns its path.
    QString levelSet(const QString& fileName, const std::vector<TestLevel>& levels);
    // The start-up level load with `path` chosen in the file dialog.
    void startWith(const QString& path);
    GameState& state() { return game.state(); }
};

// The next modal box that opens is handed to `inspect` and then accepted
// (OK), or cancelled when `accept` is false, unless `inspect` closed it. Returns at once; the box is
// answered from the event loop that the box itself runs.
void answerNextBox(std::function<void(QWidget*)> inspect = {}, bool accept = true);

// Whether `widget` is drawn in `colour` all along the ring three pixels
// inside its edge (where a style's gradient or bevel would show).
bool filledFlat(QWidget* widget, const QColor& colour);

// Runs an event loop until `condition` holds (checked after every event
// batch) or `timeoutMs` pass; returns whether it held. Unlike QTRY_*, which
// sleeps between rounds, this keeps up with a fast timer.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// Runs the application's main loop until the game ends it; fails the
// calling test if that takes longer than `timeoutMs`. Returns the loop's
// exit code.
int runUntilGameEnds(int timeoutMs = 5000);
