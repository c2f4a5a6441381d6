#include "turn/key_dispatch.h"

#include "levels/game_state.h"
#include "levels/level_flow.h"
#include "turn/bomb.h"
#include "turn/gun.h"
#include "turn/player_step.h"

namespace {

// Every cell number is offered against the direction of motion, so that the
// front one of a line of characters moves first and a character that has
// stepped lands on a cell already passed.
void arrowturn(GameState& g, int n, bool ascending)
{
    resetmoved(g);
    const unsigned long level = g.loads;
    for (int k = 0; k < kScanCells; ++k) {
        allmove(g, n, ascending ? k : kScanCells - 1 - k);
        // A reload set every moved flag; an event run inside a message box
        // may have cleared them again, and the new level is not this turn's.
        if (g.loads != level) return;
    }
}

}  // namespace

void keydown(GameState& g, int n)
{
    switch (n) {
    case kKeyLeft:
    case kKeyUp: arrowturn(g, n, true); break;
    case kKeyRight:
    case kKeyDown: arrowturn(g, n, false); break;
    case kKeyR: reset(g); break;
    case kKeySpace: firegun(g); break;
    case kKeyEnter: setoffbomb(g); break;
    default: break;  // every other key means nothing
    }
}
