// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "play/object_step.h"

#include "play/board_ops.h"
#include "play/game_state.h"
#include "play/level_flow.h"

namespace {

// The floors whose step the player hears: those that steer, hold, drop or
// guard the character, or lie in wait for it.
bool isSpecialFloor(Code floor)
{
    const int v = floor.value();
    return (v >= 25 && v <= 29) || v == 41 || v == 42 || v == 44 || v == 47 || (v >= 57 && v <= 70);
}

}  // namespace

void switchRule(GameState& g, int t)
{
    const Code floor = g.board().lv0[t];
    if (!isSwitch(floor)) return;
    const Code laser = laserOf(floor);
    if (g.objectsValued(laser.value()) == 0) return;
    g.cue(Cue::LasersOff);
    for (int k = 0; k < kScanCells; ++k)
        if (g.board().lv1[k] == laser) delete_(g, k);
}

void movetiny(GameState& g, int i, int plus, Code obj)
{
    const int d = i + plus;
    const Board& b = g.board();
    g.setObject(i, tile::None);
    g.setObject(d, obj);
    g.moved[d] = true;
    g.tickmoved[d] = true;

    if (isCharacter(b.lv1[d])) {
        // A run of one floor, a slide over ice among them, is heard once.
        if (isSpecialFloor(b.lv0[d]) && b.lv0[d] != b.lv0[i]) g.cue(Cue::Floor);
        if (b.lv0[d] == tile::FakeFloor) delete_(g, d);
        if (b.lv0[d] == tile::CreditsToken) {
            // Ticks run while its message is open and may have restarted the level.
            const unsigned long level = g.loads;
            finalabout(g);
            g.abandonIfReplaced(level);
        }
    }
    switchRule(g, d);

    // On ice the step goes on the same way, while the way is open; a seeker
    // does not slide onto anti-enemy floor.
    if (b.lv0[d] == tile::Ice) {
        const GridStep step = stepOf(plus);
        const int next = d + plus;
        if (landsOnBoard(d, step) && b.lv1[next] == tile::None &&
            !(b.lv0[next] == tile::AntiEnemyFloor && obj == tile::Seeker))
            movetiny(g, d, plus, obj);
    }
}
