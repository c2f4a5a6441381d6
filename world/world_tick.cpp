// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "world/world_tick.h"

#include <array>
#include <cstdint>
#include <initializer_list>

#include "enemies/enemy_actors.h"
#include "play/game_state.h"
#include "world/cannons.h"
#include "world/holes.h"
#include "world/rocks.h"

// When the character dies, the level restarts and the rest of the tick is
// abandoned with it (see game_state.h): nothing of this tick touches the new
// level.

namespace {

using ScanOrder = std::array<std::uint8_t, kGridCells>;

// The cells in the order a pass of direction q (1..4) visits them: against
// the direction of motion, so that whatever the pass moves lands on a cell it
// has already visited and moves once per tick. Rows are the outer loop.
constexpr ScanOrder scanAgainst(int q)
{
    ScanOrder order{};
    int n = 0;
    for (int r = 0; r < kSide; ++r) {
        const int i = q == 4 ? kSide - 1 - r : r;  // down: rows 14 -> 0
        for (int c = 0; c < kSide; ++c) {
            const int j = q == 1 ? kSide - 1 - c : c;  // right: columns 14 -> 0
            order[n++] = static_cast<std::uint8_t>(kSide * i + j);
        }
    }
    return order;
}

// Right-moving objects first, then left, up, down.
constexpr std::array<ScanOrder, 4> kDirectionPasses = {scanAgainst(1), scanAgainst(2), scanAgainst(3),
                                                       scanAgainst(4)};

// The numeric values of the objects that can act in one pass. A pass calls
// out only for a cell whose object has one of them: any other cell the called
// procedure would look at and leave alone. A pass with none of them on the
// board does not look at all. So a tick costs what the board holds, not what
// it measures; the procedure still tests the cell itself.
class Actors {
public:
    constexpr Actors(std::initializer_list<int> values)
    {
        for (const int v : values) {
            acts_[v] = true;
            values_[count_++] = v;
        }
    }
    constexpr bool in(Code c) const { return acts_[c.value()]; }
    bool anyOn(const GameState& g) const
    {
        for (int k = 0; k < count_; ++k)
            if (g.objectsValued(values_[k]) > 0) return true;
        return false;
    }

private:
    std::array<bool, kCodeValues> acts_{};
    std::array<int, 8> values_{};
    int count_ = 0;
};

// Index q - 1: the cannon and the cannonball of direction q.
constexpr Actors kCannonPasses[4] = {{1, 5}, {2, 6}, {3, 7}, {4, 8}};
// Index q - 1: the rock of direction q, right "91" to down "88".
constexpr Actors kRockPasses[4] = {{91}, {90}, {89}, {88}};
constexpr Actors kHoles = {81, 82, 83, 84};
// Index typ.
constexpr Actors kEnemyPasses[6] = {{}, {9}, {79}, {80}, {71, 72, 73, 74, 75, 76, 77, 78}, {10}};

void startTick(GameState& g)
{
    g.dead = false;
    g.tickmoved.fill(false);
}

void fadeExplosions(GameState& g)
{
    if (g.objectsValued(tile::Explosion.value()) == 0) return;
    for (int cell = 0; cell < kGridCells; ++cell)
        if (g.board().lv1[cell] == tile::Explosion) g.setObject(cell, tile::None);
}

template <class Actor>
void fourPasses(GameState& g, const Actors (&passes)[4], Actor act)
{
    for (int q = 1; q <= 4; ++q) {
        const Actors& actors = passes[q - 1];
        if (!actors.anyOn(g)) continue;
        for (const int cell : kDirectionPasses[q - 1]) {
            if (actors.in(g.board().lv1[cell])) act(g, q, cell / kSide, cell % kSide);
        }
    }
}

void cannonsAndCannonballs(GameState& g) { fourPasses(g, kCannonPasses, cannon); }

void rocks(GameState& g) { fourPasses(g, kRockPasses, rock); }

// Rows 0..14, columns 0..14: plain cell order.
void holes(GameState& g)
{
    if (!kHoles.anyOn(g)) return;
    for (int cell = 0; cell < kGridCells; ++cell)
        if (kHoles.in(g.board().lv1[cell])) hole(g, cell / kSide, cell % kSide);
}

// All enemies of a kind share one direction per tick; kinds 4 and 5 choose
// their own way and get none. Drawn only for a pass that runs.
int passDirection(GameState& g, int typ)
{
    switch (typ) {
    case kRandomEnemy:
    case kRandomBomb: return static_cast<int>(g.rnd() * 4) + 1;
    case kUltraEnemy: return static_cast<int>(g.rnd() * 8) + 1;
    default: return 0;
    }
}

// Cells already acted from in this tick are passed over. So are cells
// without an enemy of the pass's kind, except for the truck pass's first call
// after a load, which is spent on whatever cell it visits.
bool skipped(const GameState& g, int typ, int cell)
{
    if (g.tickmoved[cell]) return true;
    const bool firstTruckCall = typ == kTrucks && !g.truckstarted;
    return !kEnemyPasses[typ].in(g.board().lv1[cell]) && !firstTruckCall;
}

// Rows 0..14, columns 0..14.
void enemyPass(GameState& g, int typ)
{
    const int q = passDirection(g, typ);
    if (!kEnemyPasses[typ].anyOn(g) && !(typ == kTrucks && !g.truckstarted)) return;
    for (int cell = 0; cell < kGridCells; ++cell) {
        if (skipped(g, typ, cell)) continue;
        // Copies: a stepping enemy must not carry the scan along with it, so
        // every cell is visited exactly once.
        int i = cell / kSide;
        int j = cell % kSide;
        enemy(g, typ, q, i, j);
    }
}

void enemies(GameState& g)
{
    for (const int typ : {kRandomEnemy, kRandomBomb, kUltraEnemy, kTrucks, kSeeker})
        if (g.present[typ]) enemyPass(g, typ);
}

}  // namespace

void worldTick(GameState& g)
{
    startTick(g);
    fadeExplosions(g);
    cannonsAndCannonballs(g);
    rocks(g);
    holes(g);
    enemies(g);
}
