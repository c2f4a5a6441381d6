#include "world/rocks.h"

#include "levels/board_ops.h"
#include "levels/game_state.h"
#include "world/directions.h"

void rock(GameState& g, int q, int i, int j)
{
    if (q < 1 || q > 4) return;
    const Direction& d = kDirections[q];
    const int p = kSide * i + j;
    // Right "91", left "90", up "89", down "88".
    const Code code = Code::of(92 - q);
    if (g.board.lv1[p] != code || !fits(d, i, j)) return;
    const int t = p + d.plus;
    if (g.board.lv1[t] != "00") return;
    g.board.lv1[t] = code;
    g.redraw(t);
    delete_(g, p);
}
