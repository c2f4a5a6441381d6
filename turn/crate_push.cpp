// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "turn/crate_push.h"

#include "play/game_state.h"
#include "play/object_step.h"
#include "turn/arrow_floors.h"
#include "turn/key_dispatch.h"
#include "turn/landing.h"

void cratePush(GameState& g, int n, int i, Code obj)
{
    const GridStep step = keyStep(n);
    if (!landsOnBoard(i, step.times(2))) return;
    const int d = step.offset();
    const int t = i + d;
    const int u = t + d;
    const Board& b = g.board();

    if (arrowcheck(g, n, i)) return;
    if (b.lv0[t] == tile::AntiCharacterFloor) return;  // the character could not follow
    if (b.lv0[t] == tile::StickyFloor) return;          // sticky floor holds the crate
    if (b.lv1[u] != tile::None) return;

    if (!messageSquare(g, t, i, obj)) return;
    // The world went on while the message box was open.
    if (b.lv1[t] != tile::Crate || b.lv1[u] != tile::None) return;

    // Lasers go before anything moves, so a crate sliding on ice passes
    // where a laser of its switch's colour stood.
    switchRule(g, t);
    switchRule(g, u);
    g.cue(Cue::Push);
    movetiny(g, t, d, tile::Crate);
    movetiny(g, i, d, obj);
}
