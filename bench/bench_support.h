// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// What the benchmarks of the game logic stand on: a view that draws nothing,
// a fixed sequence of random draws, boards written as rows, and the game's
// own level set.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "play/game_state.h"
#include "play/null_view.h"

// A view that draws nothing; its file dialog answers with the level set a
// benchmark reads.
class BenchView : public NullView {
public:
    std::string chosenFile;

    std::string fileDialog(const std::string&) override { return chosenFile; }
};

// The same sequence of draws on every run (xorshift64).
class SequenceRandom : public RandomSource {
public:
    double draw() override;
    void reseed() override {}
    void saveState(Bytes& out) const override { putWord(state_, out); }
    const std::uint8_t* restoreState(const std::uint8_t* data) override
    {
        state_ = getWord(data);
        return data;
    }
    std::uint64_t stateStamp() const override { return state_; }

private:
    std::uint64_t state_ = 0x2545F4914F6CDD1Dull;
};

// A board from 15 floor rows and 15 object rows of 30 characters each.
Board boardFromRows(const char* const floor[kSide], const char* const objects[kSide]);

// The game's own level set, as the build found it in the source tree.
std::string ownLevelSetPath();
// bench/busy-level.txt: one level on which every kind of actor moves.
std::string busyBoardPath();

// Reads the level set at `path` into g and plays its first level.
void loadLevelSet(GameState& g, BenchView& view, const std::string& path);

// How much a level gives the world tick to do: its objects, with everything
// that acts in a tick (cannons, balls, enemies, trucks, holes, rocks) counted
// twice.
int busyness(const StoredLevel& level);

// The number of the busiest level of the set in g (the first of equals).
int busiestLevel(const GameState& g);

// Reads the game's own set and plays its busiest level; returns its number.
int playBusiestLevel(GameState& g, BenchView& view);

// Runs `step` on g once per iteration, every time from the board `start`, so
// that nothing runs down over the run.
template <class Step>
void measureFrom(benchmark::State& state, GameState& g, const Board& start, Step step)
{
    for (auto _ : state) {
        g.placeBoard(start);
        step(g);
        benchmark::DoNotOptimize(g.board());
    }
}

// A set of `count` levels made from the game's own levels in turn, each
// under a name of its own, written with CR LF line ends.
void writeLevelSet(const std::filesystem::path& path, int count);

// A set of 100 levels in a scratch file, removed afterwards.
struct HundredLevelFile {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("brimvale-bench-" + std::to_string(getpid()) + ".txt");
    HundredLevelFile() { writeLevelSet(path, 100); }
    ~HundredLevelFile() { std::filesystem::remove(path); }
};
