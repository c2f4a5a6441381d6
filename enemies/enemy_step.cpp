// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "enemies/enemy_step.h"

#include "play/board_ops.h"
#include "play/explosions.h"
#include "play/game_state.h"
#include "play/object_step.h"

bool enemymove(GameState& g, int i, int plus, Code obj)
{
    const Board& b = g.board();
    const int d = i + plus;
    if (b.lv1[i] == tile::None) return false;
    // Even a failed attempt uses up the enemy's action for this tick.
    g.tickmoved[i] = true;
    const bool stuck = b.lv0[i] == tile::StickyFloor;

    if (b.lv1[d] == tile::None && !stuck && b.lv0[d] != tile::AntiEnemyFloor) {
        if (b.lv0[d] != tile::Mine && b.lv0[d] != tile::EnemyMine) {
            movetiny(g, i, plus, obj);
            g.tickmoved[d] = true;
            return true;
        }
        // The blast centres on the enemy's own cell; the mine stays.
        g.cue(Cue::Explosion);
        delete_(g, i);
        expl(g, i % kSide, i / kSide);
        return false;
    }
    if (stuck) return false;
    if (b.lv1[d] == tile::Character) {
        delete_(g, d);
    } else if (b.lv1[d] == tile::ShieldedCharacter) {
        g.cue(Cue::ShieldLost);
        g.setObject(d, tile::Character);
        delete_(g, i);
    }
    return false;
}
