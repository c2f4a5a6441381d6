#include "enemies/trucks.h"

#include "enemies/enemy_step.h"
#include "levels/game_state.h"
#include "world/directions.h"

namespace {

struct TruckFacing {
    int fwd;       // the cell ahead
    int side;      // the cell on the wall side
    int toWall;    // the code after turning toward the wall side
    int fromWall;  // the code after turning away from it
};

// Index: truck code - 71.
constexpr TruckFacing kFacings[8] = {
    {+1, +kSide, 74, 73},      // "71" right truck facing right
    {-1, -kSide, 73, 74},      // "72" facing left
    {-kSide, +1, 71, 72},      // "73" facing up
    {+kSide, -1, 72, 71},      // "74" facing down
    {+1, -kSide, 77, 78},      // "75" left truck facing right
    {-1, +kSide, 78, 77},      // "76" facing left
    {-kSide, -1, 76, 75},      // "77" facing up
    {+kSide, +1, 75, 76},      // "78" facing down
};

bool isTruck(int code) { return code >= 71 && code <= 78; }

}  // namespace

int trucktest(GameState& g, int i, int j, int var)
{
    const Direction d = directionOf(var);
    if (!fits(d, i, j)) return 1;
    const int t = kSide * (i + d.drow) + (j + d.dcol);
    if (g.board.lv0[t].value() == 47) return 1;
    const int object = g.board.lv1[t].value();
    return object == 0 || object == 18 || object == 99 ? 0 : 1;
}

void truckturn(GameState& g, int turn, int a)
{
    const int code = g.board.lv1[a].value();
    if (!isTruck(code)) return;
    const TruckFacing& f = kFacings[code - 71];
    const int turned = turn == 1 ? f.toWall : f.fromWall;
    g.board.lv1[a] = Code::of(turned);
    g.show(a, turned);
}

void truckaction(GameState& g, int i, int j)
{
    // The first visit after a level load belongs to no truck: a truck there
    // waits a tick.
    if (!g.truckstarted) {
        g.truckstarted = true;
        return;
    }
    const int cell = kSide * i + j;
    const int c = g.board.lv1[cell].value();
    if (!isTruck(c)) return;

    g.truckfwd = kFacings[c - 71].fwd;
    g.truckside = kFacings[c - 71].side;

    // Everything is looked at before anything moves.
    g.aheadblocked = trucktest(g, i, j, g.truckfwd);
    g.cornerblocked = trucktest(g, i, j, g.truckfwd + g.truckside);
    g.sideblocked = trucktest(g, i, j, g.truckside);

    if (g.aheadblocked == 0) {
        enemymove(g, cell, g.truckfwd, Code::of(c));
        if (g.dead) return;
        // Just past the end of its wall: face the opening.
        if (g.cornerblocked == 0) truckturn(g, 1, cell + g.truckfwd);
    } else {
        truckturn(g, g.sideblocked == 0 ? 1 : -1, cell);
    }
}
