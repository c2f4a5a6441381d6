// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "hints/hint_position.h"

#include <filesystem>

#include "levels/level_reader.h"
#include "levels/tiles.h"
#include "play/game_state.h"

std::optional<HintPosition> hintPositionOf(const GameState& g)
{
    if (g.ended || g.numlevels == 0 || g.curlevel < 1 || g.curlevel > g.numlevels || g.windows.credits.shown)
        return std::nullopt;
    std::error_code ec;
    HintPosition at;
    at.setPath = std::filesystem::absolute(g.levelfile, ec).string();
    at.level = g.curlevel;
    at.stored = g.levelrows[g.curlevel];
    at.position = positionOf(g);
    return at;
}

bool samePosition(const StartPosition& a, const StartPosition& b)
{
    return a.values == b.values && a.board.lv1 == b.board.lv1 && a.board.lv0 == b.board.lv0;
}

bool randomActorsOn(const Board& b)
{
    for (int cell = 0; cell < kGridCells; ++cell) {
        const Code o = b.lv1[cell];
        const bool cannon = o.isTwoDigit() && o.value() >= 1 && o.value() <= 4;
        if (cannon || o == tile::RandomEnemy || o == tile::Seeker || o == tile::RandomBomb || o == tile::UltraEnemy)
            return true;
    }
    return false;
}

Board startBoard(const StoredLevel& level)
{
    Board b;
    for (int cell = 0; cell < kGridCells; ++cell) {
        b.lv0[cell] = level.layer[0][cell];
        b.lv1[cell] = level.layer[1][cell];
    }
    return b;
}

LevelChoice levelOf(const HintPosition& at)
{
    LevelChoice level = chooseLevel(at.setPath, std::to_string(at.level));
    // The search enters the level from the file: it must be the level played.
    const LevelSetRead read = readLevelSet(at.setPath);
    StoredLevel now;
    if (read.problem == LevelSetRead::Problem::None && at.level <= read.numlevels) storeLevel(read, at.level, now);
    if (now.name != at.stored.name || now.msg != at.stored.msg || now.layer != at.stored.layer)
        throw BadLevelInput(at.setPath + ": the file has changed since level " + std::to_string(at.level) +
                            " was entered");
    return level;
}
