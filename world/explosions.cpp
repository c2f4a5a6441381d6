#include "world/explosions.h"

#include "levels/board_ops.h"
#include "levels/game_state.h"

void expl(GameState& g, int x, int y)
{
    const int c = kSide * y + x;
    const unsigned long level = g.loads;
    // A blast that kills the character restarts the level: the rest of it
    // must not reach the new board.
    if (x < 14) expl2(g, c, +1);
    if (x > 0 && g.loads == level) expl2(g, c, -1);
    if (y > 0 && g.loads == level) expl2(g, c, -kSide);
    if (y < 14 && g.loads == level) expl2(g, c, +kSide);
}

void expl2(GameState& g, int i, int plus)
{
    const int t = i + plus;
    Code& object = g.board.lv1[t];
    // Cannon targets, and solids stored on both layers, withstand a blast.
    if (object == g.board.lv0[t] || object == "40") return;
    // The character is not silently replaced: it dies like any other death.
    if (isCharacter(object) || object == "16") {
        delete_(g, t);
        return;
    }
    object = "98";
    g.show(t, 98);
}
