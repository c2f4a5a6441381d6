// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "turn/player_step.h"

#include "play/game_state.h"
#include "turn/arrow_floors.h"
#include "turn/crate_push.h"
#include "turn/key_dispatch.h"
#include "turn/landing.h"
#include "turn/pipes.h"

namespace {

// Into the open cell ahead, unless the arrow underfoot forbids the way.
void plainStep(GameState& g, int n, int i, Code obj)
{
    // Asked before stepOntoOpen, so a refused key neither opens a message box nor works a switch.
    if (arrowcheck(g, n, i)) return;
    stepOntoOpen(g, i, keyStep(n).offset(), obj);
}

}  // namespace

void allmove(GameState& g, int n, int i)
{
    const Board& b = g.board();
    if (!isCharacterOrStart(b.lv1[i])) return;
    const GridStep step = keyStep(n);
    Code obj = movingCode(b.lv1[i]);
    // A step marks the cell it lands on as moved, so a character met again in the same turn stays
    // put.
    if (g.moved[i] || !landsOnBoard(i, step)) return;

    if (b.lv0[i] == tile::DiagonalArrowUpLeft || b.lv0[i] == tile::DiagonalArrowUpRight) {
        diagonalStep(g, n, i, obj);
        return;
    }
    const int t = i + step.offset();
    // contactRules has no rule for a crate, hence its own branch. It returns true even for a door
    // left shut for want of a key; only its false leads on to the pipe test.
    if (b.lv1[t] == tile::Crate)
        cratePush(g, n, i, obj);
    else if (isOpen(g, t))
        plainStep(g, n, i, obj);
    else if (!contactRules(g, i, step.offset(), obj) && isPipe(b.lv1[t]))
        pipeEntry(g, n, i, obj);
}
