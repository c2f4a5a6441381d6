// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "play/level_load.h"

#include "levels/level_reader.h"
#include "play/board_ops.h"
#include "play/game_state.h"
#include "play/level_flow.h"

namespace {

void storeLevels(GameState& g, const LevelSetRead& read)
{
    for (int level = 1; level <= read.numlevels; ++level) storeLevel(read, level, g.levelrows[level]);
    g.numlevels = read.numlevels;
}

// A message about the file just chosen: the board behind it is blank, so no
// level's caption stays over it.
void fileMessage(GameState& g, const Message& text)
{
    if (g.windows.caption != kNoLevelCaption) g.setCaption(kNoLevelCaption);
    g.message(kGameTitle, text, true);
}

// Asks for a file until one can be played; cancelling ends the game.
void chooseLevelSet(GameState& g)
{
    for (;;) {
        const std::string path = g.chooseFile(kLevelFileFilter);
        if (path.empty()) g.endGame();
        const LevelSetRead read = readLevelSet(path);
        if (read.problem != LevelSetRead::Problem::None) {
            fileMessage(g, problemMessage(path, read));
            continue;
        }
        g.levelfile = path;
        storeLevels(g, read);
        if (read.tooManyLevels) fileMessage(g, tooManyLevelsMessage(path));
        return;
    }
}

}  // namespace

void levelLoad(GameState& g)
{
    ++g.loads;
    g.view.setIcon();
    g.truckstarted = false;
    g.random.reseed();
    loadimgz(g);
    loadvars(g);
    loadlevel(g);
    g.setTimer(Timer::EnemyCounter, true);
    g.setTimer(Timer::HoldSwitch, true);
}

void loadvars(GameState& g)
{
    if (g.levelfile.empty()) chooseLevelSet(g);
    g.curlevel = g.curlevel + 1;
    if (g.curlevel > g.numlevels) g.curlevel = g.curlevel - g.numlevels;
    // Only a set swapped in while an event waited can leave it out of range.
    if (g.curlevel < 1 || g.curlevel > g.numlevels) g.curlevel = 1;
    g.msgseen = false;
    g.guns = 0;
    g.bombs = 0;

    g.present.fill(false);
    for (const Code c : g.levelrows[g.curlevel].layer[1]) {
        if (c == tile::RandomEnemy) g.present[kRandomEnemy] = true;
        if (c == tile::RandomBomb) g.present[kRandomBomb] = true;
        if (c == tile::UltraEnemy) g.present[kUltraEnemy] = true;
        if (isTruck(c)) g.present[kTrucks] = true;
        if (c == tile::Seeker) g.present[kSeeker] = true;
    }
}

void loadlevel(GameState& g)
{
    const StoredLevel& level = g.levelrows[g.curlevel];
    for (int cell = 0; cell < kGridCells; ++cell) g.setCell(cell, level.layer[0][cell], level.layer[1][cell]);
    g.setCaption(level.name);
}
