// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "turn/key_dispatch.h"

#include "play/game_state.h"
#include "play/level_flow.h"
#include "turn/bomb.h"
#include "turn/gun.h"
#include "turn/player_step.h"

namespace {

// Every cell number is offered against the direction of motion, so that the
// front one of a line of characters moves first and a character that has
// stepped lands on a cell already passed. A step that replaces the level
// abandons the rest of the turn. Only cells that hold a character are
// offered: allmove leaves any other alone.
void arrowTurn(GameState& g, int n, bool ascending)
{
    resetmoved(g);
    const auto offer = [&](int cell) {
        if (isCharacterOrStart(g.board().lv1[cell])) allmove(g, n, cell);
    };
    if (ascending)
        for (int cell = 0; cell < kScanCells; ++cell) offer(cell);
    else
        for (int cell = kScanCells - 1; cell >= 0; --cell) offer(cell);
}

}  // namespace

void keyDown(GameState& g, int n)
{
    switch (n) {
    case kKeyLeft:
    case kKeyUp: arrowTurn(g, n, true); break;
    case kKeyRight:
    case kKeyDown: arrowTurn(g, n, false); break;
    case kKeyR: reset(g); break;
    case kKeySpace: fireGun(g); break;
    case kKeyEnter: setOffBomb(g); break;
    default: break;  // every other key means nothing
    }
}
