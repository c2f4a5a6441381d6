// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "enemies/enemy_actors.h"

#include "enemies/random_movers.h"
#include "enemies/seeker.h"
#include "enemies/trap_test.h"
#include "enemies/trucks.h"
#include "play/game_state.h"

void enemy(GameState& g, int typ, int q, int& i, int& j)
{
    // Read before any step, since randomStep moves i and j on to the enemy's new cell.
    const Code here = g.board().lv1[kSide * i + j];
    switch (typ) {
    case kRandomEnemy:
        if (here == tile::RandomEnemy) randomStep(g, here, q, i, j);
        break;
    case kRandomBomb:
        // Tested whether or not it stepped, from wherever it now is.
        if (here == tile::RandomBomb && randomStep(g, here, q, i, j)) traptest(g, i, j);
        break;
    case kUltraEnemy:
        if (here == tile::UltraEnemy) randomStep(g, here, q, i, j);
        break;
    // Called without looking at the cell: the first call after a level load only sets
    // truckstarted, whatever stands here, and truckAction itself passes over cells without a
    // truck.
    case kTrucks: truckAction(g, i, j); break;
    case kSeeker:
        if (here == tile::Seeker) seek(g, i, j);
        break;
    default: break;
    }
}
