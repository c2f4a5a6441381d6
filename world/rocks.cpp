#include "world/rocks.h"

#include "play/board_ops.h"
#include "play/game_state.h"

void rock(GameState& g, int q, int i, int j)
{
    if (q < 1 || q > 4) return;
    const GridStep d = kDirections[q];
    const int p = kSide * i + j;
    const Code code = tile::rockRolling(q);
    if (g.board().lv1[p] != code || !fits(d, i, j)) return;
    const int t = p + d.offset();
    if (g.board().lv1[t] != tile::None) return;
    g.setObject(t, code);
    delete_(g, p);
}
