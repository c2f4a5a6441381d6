// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "world/hold_switch.h"

#include "play/board_ops.h"
#include "play/game_state.h"

// A kill restarts the level, and the tick is abandoned with it.

namespace {

// Hold switches "25".."29" and hold lasers "35".."39" of colour k (5 red ..
// 9 dark green).
constexpr int holdSwitchValue(int k) { return 20 + k; }
constexpr int holdLaserValue(int k) { return 30 + k; }

// Colour k is free when one of its hold switches has nothing standing on it.
bool colourFree(const GameState& g, int k)
{
    for (int cell = 0; cell < kGridCells; ++cell)
        if (g.board().lv0[cell].value() == holdSwitchValue(k) && g.board().lv1[cell] == tile::None) return true;
    return false;
}

void removeLasers(GameState& g, int k)
{
    if (g.objectsValued(holdLaserValue(k)) == 0) return;
    g.cue(Cue::LasersOff);
    for (int cell = 0; cell < kGridCells; ++cell)
        if (g.board().lv1[cell].value() == holdLaserValue(k)) delete_(g, cell);
}

// The lasers of colour k come back where the level put them; one that comes
// back onto the character kills it.
void restoreLasers(GameState& g, int k)
{
    const Code laser = Code::of(holdLaserValue(k));
    const auto& stored = g.levelrows[g.curlevel].layer[1];
    bool heard = false;  // lasers rewritten where they stand are not heard again
    for (int cell = 0; cell < kGridCells; ++cell) {
        if (stored[cell].value() != holdLaserValue(k)) continue;
        if (!heard && g.board().lv1[cell] != laser) g.cue(Cue::LasersBack);
        heard = heard || g.board().lv1[cell] != laser;
        if (isCharacterOrStart(g.board().lv1[cell])) delete_(g, cell);  // its death ends the tick
        g.setObject(cell, laser);
    }
}

void collapseFallingFloors(GameState& g)
{
    for (int cell = 0; cell < kGridCells; ++cell) {
        if (g.board().lv0[cell] != tile::FallingFloor || g.board().lv1[cell] == tile::None) continue;
        g.cue(Cue::Swallow);
        g.setFloor(cell, tile::DeepHole);
        delete_(g, cell);  // the character's fall ends the tick: the restarted level keeps its floor
        g.setObject(cell, tile::DeepHole);
    }
}

}  // namespace

void holdSwitchTick(GameState& g)
{
    for (int k = 5; k <= 9; ++k) {
        // With neither a switch nor a laser of the colour on the board there
        // is nothing to free and nothing to remove.
        if (g.floorsValued(holdSwitchValue(k)) == 0 && g.objectsValued(holdLaserValue(k)) == 0) continue;
        if (colourFree(g, k)) restoreLasers(g, k);
        else removeLasers(g, k);
    }
    if (g.floorsValued(tile::FallingFloor.value()) > 0) collapseFallingFloors(g);
}
