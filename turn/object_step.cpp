/*
 * Moves one object by a cell offset and then settles what the floor under it does. movetiny writes
 * both cells before it looks at the floor: a character may be deleted or open the final message, a
 * switch removes its lasers, and ice repeats the move.
 */
#include "turn/object_step.h"

#include "levels/board_ops.h"
#include "levels/game_state.h"
#include "levels/level_flow.h"

void switchrule(GameState& g, int t)
{
    const Code floor = g.board.lv0[t];
    if (floor != "22" && floor != "23" && floor != "24") return;
    // Floor "22" removes every laser "32", "23" every "33" and "24" every "34".
    const Code laser = Code::of(floor.value() + 10);
    for (int k = 0; k < kScanCells; ++k)
        if (g.board.lv1[k] == laser) delete_(g, k);
}

namespace {

// The column change of an offset: +16 is one column right, +14 one left.
int columnChange(int plus) { return ((plus % kSide) + kSide + 7) % kSide - 7; }

}  // namespace

void movetiny(GameState& g, int i, int plus, Code obj)
{
    const int d = i + plus;
    Board& b = g.board;
    g.show(i, pictureOf(b.lv0[i]));
    g.show(d, pictureOf(obj));
    b.lv1[i] = "00";
    b.lv1[d] = obj;
    g.moved[d] = true;
    g.tickmoved[d] = true;

    if (isCharacter(b.lv1[d])) {
        if (b.lv0[d] == "43") {
            delete_(g, d);
            return;
        }
        if (b.lv0[d] == "45") {
            const unsigned long level = g.loads;
            finalabout(g);
            // Ticks run while its message is open and may have restarted the level.
            if (g.loads != level) return;
        }
    }
    switchrule(g, d);

    // The slide recurses with the same offset, so each cell passed gets its own marks and floor
    // rules. The column test stops wrapping: +1 from column 14 gives 15, which is refused.
    if (b.lv0[d] == "44") {
        const int next = d + plus;
        const int nextCol = d % kSide + columnChange(plus);
        if (next >= 0 && next < kScanCells && nextCol >= 0 && nextCol < kSide && b.lv1[next] == "00" &&
            !(b.lv0[next] == "47" && obj == "10"))
            movetiny(g, d, plus, obj);
    }
}
