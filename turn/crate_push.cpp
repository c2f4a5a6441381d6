#include "turn/crate_push.h"

#include "levels/game_state.h"
#include "turn/arrow_floors.h"
#include "turn/grid_steps.h"
#include "turn/landing.h"
#include "turn/object_step.h"

void cratepush(GameState& g, int n, int i, Code obj)
{
    const GridStep step = keyStep(n);
    if (!landsOnBoard(i, step.times(2))) return;
    const int d = step.offset();
    const int t = i + d;
    const int u = t + d;
    const Board& b = g.board;

    int p = 0;
    arrowcheck(g, n, i, p);
    if (b.lv0[t] == "46") p = 1;  // the character could not follow
    if (b.lv0[t] == "42") p = 1;  // sticky floor holds the crate
    if (b.lv1[u] != "00") p = 1;
    if (p != 0) return;

    if (!messagesquare(g, t, i, obj)) return;
    // The world went on while the message box was open.
    if (b.lv1[t] != "31" || b.lv1[u] != "00") return;

    // Lasers go before anything moves, so a crate sliding on ice passes
    // where a laser of its switch's colour stood.
    switchrule(g, t);
    switchrule(g, u);
    movetiny(g, t, d, "31");
    movetiny(g, i, d, obj);
}
