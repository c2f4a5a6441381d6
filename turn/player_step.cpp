#include "turn/player_step.h"

#include "levels/game_state.h"
#include "turn/arrow_floors.h"
#include "turn/character_code.h"
#include "turn/crate_push.h"
#include "turn/grid_steps.h"
#include "turn/landing.h"
#include "turn/pipes.h"

namespace {

// Into the open cell ahead, unless the arrow underfoot forbids the way.
void plainstep(GameState& g, int n, int i, Code obj)
{
    int p = 0;
    arrowcheck(g, n, i, p);
    if (p != 0) return;
    ontoopen(g, i, keyStep(n).offset(), obj);
}

bool isPipe(Code c) { return c.value() >= 48 && c.value() <= 56; }

}  // namespace

void allmove(GameState& g, int n, int i)
{
    const Board& b = g.board;
    if (!holdsCharacter(b.lv1[i])) return;
    const GridStep step = keyStep(n);
    Code obj = movingCode(b.lv1[i]);
    if (g.moved[i] || !landsOnBoard(i, step)) return;

    if (b.lv0[i] == "67" || b.lv0[i] == "68") {
        diagonalstep(g, n, i, obj);
        return;
    }
    const int t = i + step.offset();
    if (b.lv1[t] == "31")
        cratepush(g, n, i, obj);
    else if (isOpen(g, t))
        plainstep(g, n, i, obj);
    else if (!contactrules(g, i, step.offset(), obj) && isPipe(b.lv1[t]))
        pipeentry(g, n, i, obj);
}
