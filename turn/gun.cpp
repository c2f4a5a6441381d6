// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "turn/gun.h"

#include <array>

#include "play/game_state.h"

namespace {

struct Shot {
    GridStep way;
    Code ball;  // the cannonball flying that way
};

constexpr std::array<Shot, 4> kShots{{
    {{0, +1}, "05"},
    {{0, -1}, "06"},
    {{-1, 0}, "07"},
    {{+1, 0}, "08"},
}};

// A shot replaces what it hits only when that is empty, an enemy, a
// cannonball or a cannon target; anything else stops it.
bool takesShot(Code c)
{
    return c == tile::None || c == tile::CannonTarget || isEnemyOrCannonball(c);
}

}  // namespace

void fireGun(GameState& g)
{
    if (g.guns <= 0) return;
    --g.guns;  // spent even when no shot can leave
    bool heard = false;
    for (int c = 0; c < kGridCells; ++c) {
        if (!isCharacter(g.board().lv1[c])) continue;
        for (const Shot& shot : kShots) {
            if (!landsOnBoard(c, shot.way)) continue;
            const int t = c + shot.way.offset();
            if (!takesShot(g.board().lv1[t])) continue;
            if (!heard) g.cue(Cue::Shot);
            heard = true;
            g.setObject(t, shot.ball);
        }
    }
}
