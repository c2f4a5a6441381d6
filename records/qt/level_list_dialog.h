// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// File → Levels...: every level of the set in play, its number, and for a
// level reached its picture, name, solved mark and bests; a locked level
// shows its number alone. Enter plays the level chosen (as Password would
// go there), Next Unsolved plays the first unsolved level after the one in
// play, Watch plays the level's best run in a window of its own.
#pragma once

#include <QDialog>

#include "records/qt/level_list_rows.h"

class QLabel;
class QPushButton;
class QTreeWidget;

class LevelListDialog : public QDialog {
    Q_OBJECT
public:
    // `zoom` is the board's: the list's text and pictures grow with it.
    LevelListDialog(const LevelListData& data, int zoom, QWidget* parent = nullptr);

    // The pictures' size of a cell at a zoom.
    static int cellPixels(int zoom);
    // What the player chose: a level to play, or a run to watch.
    int chosenLevel() const { return chosenLevel_; }
    QString chosenRun() const { return chosenRun_; }

private:
    const LevelListRow* selectedRow() const;
    void showSelection();
    void play(int level);

    LevelListData data_;
    QTreeWidget* tree_;
    QLabel* detail_;
    QPushButton* play_;
    QPushButton* next_;
    QPushButton* watch_;
    int chosenLevel_ = 0;
    QString chosenRun_;
};
