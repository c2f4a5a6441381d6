// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// What the level list shows of each level of the set in play: its number,
// and for a level reached its name, picture, solved mark and bests, from
// the game's set in memory and the records.
#pragma once

#include <vector>

#include <QImage>
#include <QString>

class RecordsBook;
struct GameState;

struct LevelListRow {
    int number = 0;
    bool reached = false;  // else locked: the number alone is shown
    bool inPlay = false;
    bool solved = false;
    // 0 when Password reaches this level; else the earlier level of its name,
    // where Password leads instead.
    int sharesNameWith = 0;
    QString name;
    QString moves;  // the best by moves and by time, "" before a win
    QString time;
    QString detail;  // attempts, deaths, when reached and solved
    QString run;     // the best run's file, to watch; "" when none
    QImage picture;
};

struct LevelListData {
    QString title;  // "Brimvale.txt: 12 of 31 solved"
    std::vector<LevelListRow> rows;
};

// The rows for the set in play. `cellPixels` is the pictures' size of a
// cell; `runsFolder` where the best runs' files are.
LevelListData levelListData(const GameState& g, const RecordsBook& book, int cellPixels, const QString& runsFolder);

// The level Next Unsolved plays: the first reached level after the one in
// play, going round, that is not solved; 0 when there is none.
int nextUnsolved(const LevelListData& data);
