#include "enemies/trap_test.h"

#include "levels/game_state.h"
#include "world/explosions.h"

void ctrap(GameState& g, int i, int plus)
{
    // Floors do not count: an empty mine or anti-enemy cell is still open.
    const Code c = g.board.lv1[i + plus];
    if (c == "00" || c == "18") g.trapfree = 1;
}

void traptest(GameState& g, int i, int j)
{
    const int c = kSide * i + j;
    g.trapfree = 0;
    if (j < kSide - 1) ctrap(g, c, +1);
    if (j > 0) ctrap(g, c, -1);
    if (i > 0) ctrap(g, c, -kSide);
    if (i < kSide - 1) ctrap(g, c, +kSide);
    if (g.trapfree) return;
    g.board.lv1[c] = "98";
    g.show(c, 98);
    expl(g, j, i);
}
