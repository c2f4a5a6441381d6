// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The solver: how fast it expands positions of the busiest level of the
// game's own set, on one core and with a crew of threads, and the search of
// every level of the set (the whole set takes minutes: run it on its own).
//
//   build/bench/brimvale_solver_bench --benchmark_filter=Expand
//   build/bench/brimvale_solver_bench --benchmark_filter=SolveOwnLevel
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "solver/expander.h"
#include "solver/search.h"

namespace {

struct OwnSet {
    std::string path = ownLevelSetPath();
    int numlevels = 0;
    int busiest = 0;

    OwnSet()
    {
        BenchView view;
        SequenceRandom random;
        GameState g(view, random);
        loadLevelSet(g, view, path);
        numlevels = g.numlevels;
        busiest = busiestLevel(g);
    }
};

const OwnSet& ownSet()
{
    static const OwnSet set;
    return set;
}

// Every position of the busiest level within reach (a win is not followed
// further), then expanded over and over as a search expands them: each
// position restored, every move tried, every child packed and looked up.
constexpr std::size_t kMostPositions = 100000;

void BM_ExpandBusiestLevel(benchmark::State& state)
{
    const LevelChoice level = chooseLevel(ownSet().path, std::to_string(ownSet().busiest));
    LiveGame first(level, 1);
    const PositionCodec codec(first.state().board());
    PositionStore store;
    std::vector<std::uint8_t> packed;
    codec.pack(first.state(), CellSet(), packed);
    store.add(packed, PositionStore::hashOf(packed), PositionStore::kNone, Move::Wait, 0);
    // The informed search's expansions: every new child is given its bound.
    const LowerBound bound(first.state().board());
    Expander expander(level, 1, codec, store, &bound);

    // Breadth-first through every position within reach, as the search
    // would find them.
    std::vector<PositionStore::Id> positions;
    ChildList children;
    for (PositionStore::Id id = store.first(); positions.size() < kMostPositions; id = store.next(id)) {
        positions.push_back(id);
        children.clear();
        expander.expand(id, store.depth(id), 0, children);
        for (const Child& c : children.children) {
            const std::span<const std::uint8_t> bytes(children.bytes.data() + c.offset, c.length);
            if (!c.win && !store.contains(bytes, c.hash)) store.add(bytes, c.hash, id, c.move, store.depth(id) + 1);
        }
        if (positions.size() == store.size()) break;
    }

    std::size_t next = 0;
    for (auto _ : state) {
        children.clear();
        expander.expand(positions[next], store.depth(positions[next]), 0, children);
        next = (next + 1) % positions.size();
        benchmark::DoNotOptimize(children.children.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("level " + std::to_string(ownSet().busiest) + " \"" + level.name + "\", " +
                   std::to_string(positions.size()) + " positions");
}
BENCHMARK(BM_ExpandBusiestLevel);

// The search of one level of the own set, with as many threads as asked,
// at a pace, within the bounds a level of the set must keep: 2 GB and 60 s.
void solveOwnLevel(benchmark::State& state, int levelNumber, int threads, int ticks)
{
    const LevelChoice level = chooseLevel(ownSet().path, std::to_string(levelNumber));
    SearchOptions options;
    options.threads = threads;
    options.ticksPerMove = ticks;
    options.maxMemoryBytes = std::size_t{2048} << 20;
    options.maxSeconds = 60;
    SearchResult result;
    for (auto _ : state) result = solveLevel(level, options);
    state.counters["moves"] = static_cast<double>(result.route.size());
    state.counters["states"] = static_cast<double>(result.states);
    state.counters["expanded_per_s"] = static_cast<double>(result.expanded) / result.seconds;
    state.counters["table_MB"] = static_cast<double>(result.peakMemoryBytes) / (1 << 20);
    state.SetLabel(summaryLine(result).english());
}

}  // namespace

int main(int argc, char** argv)
{
    for (const int ticks : {1, 3})
        for (int level = 1; level <= ownSet().numlevels; ++level)
            benchmark::RegisterBenchmark(
                ("BM_SolveOwnLevel/" + std::to_string(level) + "/ticks:" + std::to_string(ticks)).c_str(),
                [level, ticks](benchmark::State& s) { solveOwnLevel(s, level, 1, ticks); })
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
    // The speed-up of a crew: one search, on one thread, then on two and four.
    for (const int threads : {1, 2, 4})
        benchmark::RegisterBenchmark(("BM_SolveThreads/" + std::to_string(threads)).c_str(),
                                     [threads](benchmark::State& s) { solveOwnLevel(s, 8, threads, 1); })
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
