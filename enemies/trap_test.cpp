// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "enemies/trap_test.h"

#include "play/explosions.h"
#include "play/game_state.h"

bool ctrap(const GameState& g, int i, int plus)
{
    // Floors do not count: an empty mine or anti-enemy cell is still open.
    const Code c = g.board().lv1[i + plus];
    return c == tile::None || c == tile::Character;
}

void traptest(GameState& g, int i, int j)
{
    const int c = kSide * i + j;
    const bool trapfree = (j < kSide - 1 && ctrap(g, c, +1)) || (j > 0 && ctrap(g, c, -1)) ||
                          (i > 0 && ctrap(g, c, -kSide)) || (i < kSide - 1 && ctrap(g, c, +kSide));
    if (trapfree) return;
    g.cue(Cue::Explosion);
    g.setObject(c, tile::Explosion);
    expl(g, j, i);
}
