// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "turn/bomb.h"

#include "play/explosions.h"
#include "play/game_state.h"

void setOffBomb(GameState& g)
{
    if (g.bombs <= 0) return;
    --g.bombs;
    // A blast that catches a second character restarts the level, and the
    // rest of the bomb is abandoned with the event.
    for (int c = 0; c < kGridCells; ++c) {
        if (!isCharacter(g.board().lv1[c])) continue;
        if (blastReaches(g, c % kSide, c / kSide)) g.cue(Cue::Explosion);
        expl(g, c % kSide, c / kSide);
    }
}
