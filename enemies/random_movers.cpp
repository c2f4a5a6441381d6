// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "enemies/random_movers.h"

#include "enemies/enemy_step.h"
#include "play/game_state.h"

bool randomStep(GameState& g, Code code, int q, int& i, int& j)
{
    if (q < 1 || q > 8) return false;
    const GridStep d = kDirections[q];
    if (!fits(d, i, j)) return false;
    // True also when a draw of 0.5 or less keeps the enemy still: the direction fitted, so a
    // random bomb is still tested for a trap.
    if (!(g.rnd() > 0.5)) return true;
    if (enemymove(g, kSide * i + j, d.offset(), code)) {
        i += d.rows;
        j += d.cols;
    }
    return true;
}
