#include "enemies/enemy_actors.h"

#include "enemies/random_movers.h"
#include "enemies/seeker.h"
#include "enemies/trap_test.h"
#include "enemies/trucks.h"
#include "levels/game_state.h"

void enemy(GameState& g, int typ, int q, int& i, int& j)
{
    const Code here = g.board.lv1[kSide * i + j];
    switch (typ) {
    case kRandomEnemy:
        if (here == "09") randomstep(g, "09", q, i, j);
        break;
    case kRandomBomb:
        // Tested whether or not it stepped, from wherever it now is.
        if (here == "79" && randomstep(g, "79", q, i, j)) traptest(g, i, j);
        break;
    case kUltraEnemy:
        if (here == "80") randomstep(g, "80", q, i, j);
        break;
    case kTrucks: truckaction(g, i, j); break;
    case kSeeker:
        if (here == "10") seek(g, i, j);
        break;
    default: break;
    }
}
