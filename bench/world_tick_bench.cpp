// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// One world tick and one hold-switch tick, behind a view that draws nothing.
// Every measured tick starts from the same board, so nothing runs down over
// the run; BM_BoardCopy measures that copy on its own.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "worst_board.h"
#include "world/hold_switch.h"
#include "world/world_tick.h"

namespace {

void measureTicks(benchmark::State& state, GameState& g, const Board& start)
{
    measureFrom(state, g, start, [](GameState& g) {
        g.truckstarted = true;
        worldTick(g);
    });
}

void BM_WorldTickWorstBoard(benchmark::State& state)
{
    BenchView view;
    SequenceRandom random;
    GameState g(view, random);
    g.present.fill(true);
    measureTicks(state, g, worstBoard());
}
BENCHMARK(BM_WorldTickWorstBoard);

// The busiest level of the game's own set, whichever that is today.
void BM_WorldTickBusiestLevel(benchmark::State& state)
{
    BenchView view;
    SequenceRandom random;
    GameState g(view, random);
    const int level = playBusiestLevel(g, view);
    state.SetLabel("level " + std::to_string(level) + " \"" + g.levelrows[level].name + "\", busyness " +
                   std::to_string(busyness(g.levelrows[level])));
    const Board start = g.board();
    measureTicks(state, g, start);
}
BENCHMARK(BM_WorldTickBusiestLevel);

// Hold switches of every colour, three of them free and two held down by
// crates; the lasers of every colour; a row of falling floors, one with a
// crate that falls in every tick.
constexpr const char* kHoldFloor[kSide] = {
    "252627282921212121212121212121", "212121212121212121212121212121", "212121252627282921212121212121",
    "212121212121212121212121212121", "212121212121212121212121212121", "212121212121212121212121212121",
    "414141414141414141414121212121", "212121212121212121212121212121", "212121212121212121212121212121",
    "212121212121212121212121212121", "212121212121212121212121212121", "212121212121212121212121212121",
    "212121212121212121212121212121", "212121212121212121212121212121", "212121212121212121212121212121",
};
constexpr const char* kHoldObjects[kSide] = {
    "000000313100000000000000000000", "000000000000000000000000000000", "000000313131313100000000000000",
    "000000000000000000000000000000", "353637383900000000003536373839", "000000000000000000000000000000",
    "000000003100000000000000000000", "000000000000000000000000000000", "353535353535000000393939393939",
    "000000000000000000000000000000", "000000000000000016000000000017", "000000000000000000000000000000",
    "363636363636000000383838383838", "000000000000000000000000000000", "373737373737000000000000000000",
};

void BM_HoldSwitchTick(benchmark::State& state)
{
    BenchView view;
    SequenceRandom random;
    GameState g(view, random);
    const Board start = boardFromRows(kHoldFloor, kHoldObjects);
    // The lasers come back where the level put them.
    g.curlevel = 1;
    g.numlevels = 1;
    for (int cell = 0; cell < kGridCells; ++cell) g.levelrows[1].layer[1][cell] = start.lv1[cell];
    measureFrom(state, g, start, holdSwitchTick);
}
BENCHMARK(BM_HoldSwitchTick);

// The copy of the board that every measured tick above includes.
void BM_BoardCopy(benchmark::State& state)
{
    BenchView view;
    SequenceRandom random;
    GameState g(view, random);
    const Board start = worstBoard();
    for (auto _ : state) {
        g.placeBoard(start);
        benchmark::DoNotOptimize(g.board());
    }
}
BENCHMARK(BM_BoardCopy);

}  // namespace
