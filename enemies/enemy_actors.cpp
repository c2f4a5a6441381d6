#include "enemies/enemy_actors.h"

#include "enemies/enemy_step.h"
#include "enemies/trap_test.h"
#include "enemies/trucks.h"
#include "levels/game_state.h"
#include "world/directions.h"

namespace {

// The random-movement enemy, the random bomb and the ultra random-movement
// enemy: with even odds, one step in the pass's direction q. Returns false
// when the action has ended: off the board (no draw), or the character died.
bool randomStep(GameState& g, Code code, int q, int& i, int& j)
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

int sign(int v) { return (v > 0) - (v < 0); }

// The seeker enemy heads for the character: straight at it first, then,
// in an order the draw picks, along each axis alone.
void seek(GameState& g, int i, int j)
{
    const int cell = kSide * i + j;
    int dx = 0;
    int dy = 0;
    for (int c = 0; c < kGridCells; ++c) {
        if (!isCharacter(g.board.lv1[c])) continue;
        dx += sign(c % kSide - j);
        dy += sign(c / kSide - i);
    }
    if (!onBoard(i + dy, j + dx) || g.tickmoved[cell]) return;

    int stepped = enemymove(g, cell, dx + kSide * dy, "10");
    if (g.dead) return;
    const bool horizontalFirst = static_cast<int>(g.rnd() * 2) == 0;
    const int first = horizontalFirst ? dx : kSide * dy;
    const int second = horizontalFirst ? kSide * dy : dx;
    if (stepped == 0) stepped = enemymove(g, cell, first, "10");
    if (g.dead) return;
    if (stepped == 0) enemymove(g, cell, second, "10");
}

}  // namespace

void enemy(GameState& g, int typ, int q, int& i, int& j)
{
    const Code here = g.board.lv1[kSide * i + j];
    switch (typ) {
    case kRandomEnemy:
        if (here == "09") randomStep(g, "09", q, i, j);
        break;
    case kRandomBomb:
        // Tested whether or not it stepped, from wherever it now is.
        if (here == "79" && randomStep(g, "79", q, i, j)) traptest(g, i, j);
        break;
    case kUltraEnemy:
        if (here == "80") randomStep(g, "80", q, i, j);
        break;
    case kTrucks: truckaction(g, i, j); break;
    case kSeeker:
        if (here == "10") seek(g, i, j);
        break;
    default: break;
    }
}
