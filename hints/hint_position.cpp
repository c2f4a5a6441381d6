// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "hints/hint_position.h"

#include <algorithm>
#include <vector>

#include "levels/cell_set.h"
#include "levels/grid.h"
#include "levels/level_reader.h"
#include "levels/tiles.h"
#include "play/game_state.h"

// Copies the position in play for a solver search, and works out what bears on that search's
// result. Scans of a board tell whether random actors or things that quick keys outrun stand on
// it, and `boundBoard` uses `withinMoves` to take out the hold lasers near their switches.
// `levelOf` reads the level from its file again and compares it with the copy that
// `hintPositionOf` stored. Only `hintPositionOf` reads the game state; the rest work on what they
// are passed.
std::optional<HintPosition> hintPositionOf(const GameState& g)
{
    if (g.ended || g.numlevels == 0 || g.curlevel < 1 || g.curlevel > g.numlevels || g.windows.credits.shown)
        return std::nullopt;
    HintPosition at;
    at.setPath = wholePath(g.levelfile);
    at.level = g.curlevel;
    // Levels count from 1, and the range test above keeps this index within 1 to `numlevels`.
    at.stored = g.levelrows[g.curlevel];
    at.position = positionOf(g);
    return at;
}

bool samePosition(const StartPosition& a, const StartPosition& b)
{
    return a.values == b.values && a.board.lv1 == b.board.lv1 && a.board.lv0 == b.board.lv0;
}

bool randomActorsOn(const Board& b)
{
    for (int cell = 0; cell < kGridCells; ++cell) {
        const Code o = b.lv1[cell];
        const bool cannon = o.isTwoDigit() && o.value() >= 1 && o.value() <= 4;
        if (cannon || o == tile::RandomEnemy || o == tile::Seeker || o == tile::RandomBomb || o == tile::UltraEnemy)
            return true;
    }
    return false;
}

namespace {

bool valued(Code c, int low, int high) { return c.isTwoDigit() && c.value() >= low && c.value() <= high; }

constexpr GridStep kStraight[4] = {{0, +1}, {0, -1}, {-1, 0}, {+1, 0}};
constexpr GridStep kDiagonal[4] = {{-1, -1}, {-1, +1}, {+1, -1}, {+1, +1}};

// Every cell within `moves` moves of `from`, over the board with nothing in
// the way: a step, a diagonal arrow's step, a pipe's far side (straight on
// or round its bend).
CellSet withinMoves(const Board& b, int from, int moves)
{
    CellSet reached;
    // Marking a cell when it is first reached puts it in one edge only, so even `kGridCells`
    // rounds end up looping over an empty edge.
    reached.add(from);
    std::vector<int> edge{from};
    for (int m = 0; m < moves; ++m) {
        std::vector<int> next;
        const auto reach = [&](int cell) {
            if (reached.has(cell)) return;
            reached.add(cell);
            next.push_back(cell);
        };
        for (const int a : edge) {
            // From a diagonal arrow only the four diagonal steps count; from any other cell, only
            // the straight ones.
            const bool diagonal = b.lv0[a] == tile::DiagonalArrowUpLeft || b.lv0[a] == tile::DiagonalArrowUpRight;
            for (const GridStep s : diagonal ? kDiagonal : kStraight) {
                if (!landsOnBoard(a, s)) continue;
                const int t = a + s.offset();
                reach(t);
                if (!isPipe(b.lv1[t])) continue;
                // The far side costs no further move. The pipe's shape is not looked at, so a pipe
                // entered from the left reaches the cells to its right, above and below.
                for (const GridStep out : kStraight)
                    if (landsOnBoard(t, out) && t + out.offset() != a) reach(t + out.offset());
            }
        }
        edge = std::move(next);
    }
    return reached;
}

}  // namespace

bool outrunTicksOn(const Board& b)
{
    // Indexed by colour: switch code 27 sets entry 2, and laser code 37 looks at entry 2. The
    // switches need a pass of their own, since a laser may come before its switch in cell order.
    bool holdSwitch[5] = {};
    for (int cell = 0; cell < kGridCells; ++cell)
        if (valued(b.lv0[cell], 25, 29)) holdSwitch[b.lv0[cell].value() - 25] = true;
    for (int cell = 0; cell < kGridCells; ++cell) {
        const Code o = b.lv1[cell];
        if (b.lv0[cell] == tile::FallingFloor || isHole(o) || isTruck(o) || valued(o, 5, 8) || valued(o, 88, 91))
            return true;
        if (valued(o, 35, 39) && holdSwitch[o.value() - 35]) return true;
    }
    return false;
}

// Rounds the tick up to whole key periods and takes off the first key: 75 ms gives 104 / 30 = 3,
// less 1 is 2 (keys at 30 and 60). A tick of 60 ms gives 1, as a key at 60 is not before it;
// shorter ticks also give 1.
int quickMovesIn(int tickMs)
{
    constexpr int kQuickKeyMs = 30;
    // Keys at 0, 30, 60 ms... before the tick: the first leaves, the rest go on.
    return std::max(1, (std::max(tickMs, 1) + kQuickKeyMs - 1) / kQuickKeyMs - 1);
}

Board boundBoard(const Board& start, int quickMoves)
{
    Board b = start;
    bool ice = false;
    for (int cell = 0; cell < kGridCells; ++cell) ice = ice || start.lv0[cell] == tile::Ice;
    // On ice one move slides as far as the ice goes.
    const int moves = ice ? kGridCells : quickMoves;
    for (int cell = 0; cell < kGridCells; ++cell) {
        if (!valued(start.lv0[cell], 25, 29)) continue;
        // A laser's code is its switch's plus 10, so switch 27 goes with laser 37.
        const Code laser = Code::of(start.lv0[cell].value() + 10);
        const CellSet near = withinMoves(start, cell, moves);
        // Looks at `start` and changes only `b`, so what one switch removes has no effect on the
        // next.
        for (int other = 0; other < kGridCells; ++other)
            if (start.lv1[other] == laser && near.has(other)) b.lv1[other] = tile::None;
    }
    return b;
}

Board startBoard(const StoredLevel& level)
{
    Board b;
    for (int cell = 0; cell < kGridCells; ++cell) {
        b.lv0[cell] = level.layer[0][cell];
        b.lv1[cell] = level.layer[1][cell];
    }
    return b;
}

LevelChoice levelOf(const HintPosition& at)
{
    LevelChoice level = chooseLevel(at.setPath, std::to_string(at.level));
    // The search enters the level from the file: it must be the level played.
    const LevelSetRead read = readLevelSet(at.setPath);
    // Stays as constructed when the file can't be read or has fewer levels, and is compared with
    // the stored level all the same.
    StoredLevel now;
    if (read.problem == LevelSetRead::Problem::None && at.level <= read.numlevels) storeLevel(read, at.level, now);
    if (now.name != at.stored.name || now.msg != at.stored.msg || now.layer != at.stored.layer)
        throw BadLevelInput({BRIMVALE_TEXT("Solver", "%1: the file has changed since level %2 was entered"),
                             {at.setPath, std::to_string(at.level)}});
    return level;
}
