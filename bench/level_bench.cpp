// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Reading a level set and loading a level from the set in memory, the game
// logic's part only: behind a view that draws nothing. And checking a set as
// brimvale-check does.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "checker/level_set_check.h"
#include "play/level_load.h"

namespace {

// The level load of every restart and change of level: the set is in memory.
// Reseeded from the clock, as in the game.
void BM_LevelLoadFromMemory(benchmark::State& state)
{
    BenchView view;
    ClockRandom random;
    GameState g(view, random);
    const int level = playBusiestLevel(g, view);
    for (auto _ : state) {
        g.curlevel = level - 1;
        levelLoad(g);
        benchmark::DoNotOptimize(g.board());
    }
}
BENCHMARK(BM_LevelLoadFromMemory);

// Open...: the file dialog answers, the set is read in both passes and kept,
// and its first level is loaded.
void BM_ReadHundredLevelFile(benchmark::State& state)
{
    const HundredLevelFile file;
    BenchView view;
    SequenceRandom random;
    GameState g(view, random);
    for (auto _ : state) {
        loadLevelSet(g, view, file.path.string());
        benchmark::DoNotOptimize(g.numlevels);
    }
    if (g.numlevels != 100) state.SkipWithError("the generated set did not read as 100 levels");
}
BENCHMARK(BM_ReadHundredLevelFile)->Unit(benchmark::kMicrosecond);

// brimvale-check on one file: read, checked level by level, findings listed.
void BM_CheckHundredLevelFile(benchmark::State& state)
{
    const HundredLevelFile file;
    FileCheck checked;
    for (auto _ : state) {
        checked = checkLevelSetFile(file.path.string());
        benchmark::DoNotOptimize(checked.check.findings.data());
    }
    if (checked.check.levels != 100) state.SkipWithError("the generated set did not check as 100 levels");
}
BENCHMARK(BM_CheckHundredLevelFile)->Unit(benchmark::kMicrosecond);

}  // namespace
