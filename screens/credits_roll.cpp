#include "screens/credits_roll.h"

#include "levels/game_state.h"

void credtick(GameState& g)
{
    g.credits.risen = g.credits.risen + 1;
    g.view.creditsRisen(g.credits.risen);
    if (kLastCreditTop - g.credits.risen == 0) {
        g.credits.finished = true;
        g.view.creditsFinished();
    }
}
