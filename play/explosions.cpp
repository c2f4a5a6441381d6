// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "play/explosions.h"

#include "play/board_ops.h"
#include "play/game_state.h"

namespace {

// Cannon targets, and solids stored on both layers, withstand a blast.
bool withstands(const Board& b, int t)
{
    return b.lv1[t] == b.lv0[t] || b.lv1[t] == tile::CannonTarget;
}

}  // namespace

bool blastReaches(const GameState& g, int x, int y)
{
    const int c = kSide * y + x;
    const Board& b = g.board();
    return (x < 14 && !withstands(b, c + 1)) || (x > 0 && !withstands(b, c - 1)) ||
           (y > 0 && !withstands(b, c - kSide)) || (y < 14 && !withstands(b, c + kSide));
}

void expl(GameState& g, int x, int y)
{
    const int c = kSide * y + x;
    // A blast that kills the character restarts the level, and the rest of
    // the blast is abandoned with the event.
    if (x < 14) expl2(g, c, +1);
    if (x > 0) expl2(g, c, -1);
    if (y > 0) expl2(g, c, -kSide);
    if (y < 14) expl2(g, c, +kSide);
}

void expl2(GameState& g, int i, int plus)
{
    const int t = i + plus;
    const Code object = g.board().lv1[t];
    if (withstands(g.board(), t)) return;
    // The character is not silently replaced: it dies like any other death.
    if (isCharacterOrStart(object)) {
        delete_(g, t);
        return;
    }
    g.setObject(t, tile::Explosion);
}
