#include "enemies/random_movers.h"

#include "enemies/enemy_step.h"
#include "levels/game_state.h"
#include "world/directions.h"

bool randomstep(GameState& g, Code code, int q, int& i, int& j)
{
    if (q < 1 || q > 8) return false;
    const Direction& d = kDirections[q];
    if (!fits(d, i, j)) return false;
    if (!(g.rnd() > 0.5)) return true;
    if (enemymove(g, kSide * i + j, d.plus, code) == 1) {
        i += d.drow;
        j += d.dcol;
    }
    return !g.dead;
}
