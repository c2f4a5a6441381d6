#include "turn/bomb.h"

#include "levels/game_state.h"
#include "world/explosions.h"

void setoffbomb(GameState& g)
{
    if (g.bombs <= 0) return;
    --g.bombs;
    const unsigned long level = g.loads;
    for (int c = 0; c < kGridCells; ++c) {
        if (isCharacter(g.board.lv1[c])) expl(g, c % kSide, c / kSide);
        // A blast that caught a second character restarted the level; the
        // new board is not this bomb's.
        if (g.loads != level) return;
    }
}
