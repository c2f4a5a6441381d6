// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "world/rocks.h"

#include "play/board_ops.h"
#include "play/game_state.h"

namespace {

// Whether the rock `code` in cell t, rolling by d, can roll no further: the
// edge or an object ahead, past any rocks of its own way, which roll on or
// rest together with it.
bool atRest(const GameState& g, GridStep d, int t, Code code)
{
    for (int cell = t; landsOnBoard(cell, d);) {
        cell += d.offset();
        const Code ahead = g.board().lv1[cell];
        if (ahead == tile::None) return false;
        if (ahead != code) return true;
    }
    return true;
}

}  // namespace

void rock(GameState& g, int q, int i, int j)
{
    if (q < 1 || q > 4) return;
    const GridStep d = kDirections[q];
    const int p = kSide * i + j;
    const Code code = tile::rockRolling(q);
    if (g.board().lv1[p] != code || !fits(d, i, j)) return;
    const int t = p + d.offset();
    if (g.board().lv1[t] != tile::None) return;
    g.setObject(t, code);
    delete_(g, p);
    if (atRest(g, d, t, code)) g.cue(Cue::Rock);
}
