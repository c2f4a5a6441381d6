#include "enemies/enemy_step.h"

#include "levels/board_ops.h"
#include "levels/game_state.h"
#include "turn/object_step.h"
#include "world/explosions.h"

int enemymove(GameState& g, int i, int plus, Code obj)
{
    Board& b = g.board;
    const int d = i + plus;
    if (b.lv1[i] == "00") return 0;
    // Even a failed attempt uses up the enemy's action for this tick.
    g.tickmoved[i] = true;
    const bool stuck = b.lv0[i] == "42";

    if (b.lv1[d] == "00" && !stuck && b.lv0[d] != "47") {
        const int floor = b.lv0[d].value();
        if (floor != 69 && floor != 70) {
            movetiny(g, i, plus, obj);
            g.tickmoved[d] = true;
            return 1;
        }
        // The blast centres on the enemy's own cell; the mine stays.
        delete_(g, i);
        expl(g, i % kSide, i / kSide);
        return 0;
    }
    if (stuck) return 0;
    if (b.lv1[d] == "18") {
        delete_(g, d);
    } else if (b.lv1[d] == "99") {
        b.lv1[d] = "18";
        g.show(d, 18);
        delete_(g, i);
    }
    return 0;
}
