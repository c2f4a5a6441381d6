// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/credits_roll.h"

#include "play/game_state.h"

void creditsTick(GameState& g)
{
    g.windows.credits.risen = g.windows.credits.risen + 1;
    g.view.creditsRisen(g.windows.credits.risen);
    // Equality holds at one count only, 610, so a tick beyond it moves the lines but does not
    // report the finish again.
    if (kLastCreditTop - g.windows.credits.risen == 0) {
        g.windows.credits.finished = true;
        g.view.creditsFinished();
    }
}
