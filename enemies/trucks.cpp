// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "enemies/trucks.h"

#include "enemies/enemy_step.h"
#include "play/game_state.h"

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

const TruckFacing& facingOf(Code truck) { return kFacings[truck.value() - 71]; }

}  // namespace

bool trucktest(const GameState& g, int i, int j, int var)
{
    const GridStep d = stepOf(var);
    if (!fits(d, i, j)) return true;
    const int t = kSide * (i + d.rows) + (j + d.cols);
    if (g.board().lv0[t] == tile::AntiEnemyFloor) return true;
    const Code object = g.board().lv1[t];
    return !(object.value() == 0 || isCharacter(object));
}

void truckturn(GameState& g, int turn, int a)
{
    const Code truck = g.board().lv1[a];
    if (!isTruck(truck)) return;
    const TruckFacing& f = facingOf(truck);
    g.setObject(a, Code::of(turn == 1 ? f.toWall : f.fromWall));
}

void truckAction(GameState& g, int i, int j)
{
    // The first visit after a level load belongs to no truck: a truck there
    // waits a tick.
    if (!g.truckstarted) {
        g.truckstarted = true;
        return;
    }
    const int cell = kSide * i + j;
    const Code truck = g.board().lv1[cell];
    if (!isTruck(truck)) return;

    const int truckfwd = facingOf(truck).fwd;
    const int truckside = facingOf(truck).side;

    // Everything is looked at before anything moves.
    const bool aheadblocked = trucktest(g, i, j, truckfwd);
    const bool cornerblocked = trucktest(g, i, j, truckfwd + truckside);
    const bool sideblocked = trucktest(g, i, j, truckside);

    if (!aheadblocked) {
        enemymove(g, cell, truckfwd, truck);
        // Just past the end of its wall: face the opening.
        if (!cornerblocked) truckturn(g, 1, cell + truckfwd);
    } else {
        truckturn(g, sideblocked ? -1 : 1, cell);
    }
}
