// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The timeline of the level in play, on the busiest level of the game's own
// set: an hour of play kept in memory (both 75 ms timers and a key every
// 300 ms), one undo or one rewind step anywhere in it, and what keeping it
// adds to a world tick and a key turn played through the game's events.
#include <benchmark/benchmark.h>

#include <random>

#include "bench_support.h"
#include "game/game_events.h"
#include "game/timeline.h"

namespace {

// The busiest level of the game's own set, entered by Password as a player
// enters it (the target's level), or the busy board of bench/ on which
// every kind of actor moves and draws at every tick (a harder case: the own
// set's busiest level counts its walls, and its one enemy is soon blown up).
enum Board : int { kOwnBusiest, kBusyBoard };

class EnteringView : public BenchView {
public:
    std::string answer;
    std::string inputBox(const Message&, const Message&) override { return answer; }
};

struct BusyGame {
    EnteringView view;
    SequenceRandom random;
    Game game;

    BusyGame(KeepTimeline keep, Board board) : game(view, random, keep)
    {
        view.chosenFile = board == kOwnBusiest ? ownLevelSetPath() : busyBoardPath();
        game.start();
        if (board == kBusyBoard) return;
        view.answer = game.state().levelrows[busiestLevel(game.state())].name;
        game.menu(MenuCommand::Password);
    }
};

constexpr long kStepsAnHour = 60L * 60 * 1000 / 75;

// 75 ms of play: a world tick and a hold-switch tick, and every fourth time a
// key, left and right by turns.
void playStep(Game& game, long step)
{
    if (step % 4 == 0) game.key(step % 8 == 0 ? kKeyLeft : kKeyRight);
    game.worldTick();
    game.holdTick();
}

// An hour of play on each board, made once for the benchmarks that move along it.
BusyGame& anHourOfPlay(Board board)
{
    static BusyGame* played[2] = {};
    if (!played[board]) {
        played[board] = new BusyGame(KeepTimeline::Yes, board);
        for (long step = 0; step < kStepsAnHour; ++step) playStep(played[board]->game, step);
    }
    return *played[board];
}

void BM_TimelineOfAnHour(benchmark::State& state)
{
    std::size_t bytes = 0;
    std::size_t events = 0;
    for (auto _ : state) {
        BusyGame b(KeepTimeline::Yes, static_cast<Board>(state.range(0)));
        for (long step = 0; step < kStepsAnHour; ++step) playStep(b.game, step);
        bytes = b.game.timeline()->memoryBytes();
        events = b.game.timeline()->size();
    }
    // One attempt all along: a win would have started another timeline.
    if (events != static_cast<std::size_t>(kStepsAnHour * 9 / 4)) state.SkipWithError("the hour left the level");

    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["events"] = static_cast<double>(events);
    state.counters["bytes_per_event"] = static_cast<double>(bytes) / static_cast<double>(events);
}
BENCHMARK(BM_TimelineOfAnHour)->ArgName("board")->Arg(kOwnBusiest)->Arg(kBusyBoard)->Iterations(1)->Unit(
    benchmark::kMillisecond);

// Puts the game at `k` events along the hour's timeline.
void moveTo(Game& game, std::size_t k)
{
    const std::size_t at = game.timeline()->at();
    if (k < at) game.rewind(static_cast<int>(at - k));
    else if (k > at) game.redo(static_cast<int>(k - at));
}

// One step back from `where(pick)` along the hour, by `step`.
template <class Where, class Step>
void stepBack(benchmark::State& state, Where where, Step step)
{
    BusyGame& b = anHourOfPlay(static_cast<Board>(state.range(0)));
    std::mt19937_64 pick(7);
    for (auto _ : state) {
        state.PauseTiming();
        moveTo(b.game, where(pick, b.game.timeline()->size()));
        state.ResumeTiming();
        benchmark::DoNotOptimize(step(b.game));
    }
    moveTo(b.game, b.game.timeline()->size());
}

std::size_t anywhere(std::mt19937_64& pick, std::size_t size) { return 1 + pick() % size; }
// The step to the position before one that lies a whole key-frame interval
// from the level's entry: on a calm board the most events to play again.
std::size_t beforeAKeyFrame(std::mt19937_64& pick, std::size_t size)
{
    const std::size_t every = KeyFrameSpacing{}.events;
    const std::size_t frames = size / every;
    return (1 + pick() % (frames - 1)) * every;
}

void BM_RewindStepAnywhereInAnHour(benchmark::State& state)
{
    stepBack(state, anywhere, [](Game& g) { return g.rewind(1); });
}
BENCHMARK(BM_RewindStepAnywhereInAnHour)->ArgName("board")->Arg(kOwnBusiest)->Arg(kBusyBoard)->Unit(benchmark::kMicrosecond);

void BM_RewindStepBeforeAKeyFrame(benchmark::State& state)
{
    stepBack(state, beforeAKeyFrame, [](Game& g) { return g.rewind(1); });
}
BENCHMARK(BM_RewindStepBeforeAKeyFrame)->ArgName("board")->Arg(kOwnBusiest)->Arg(kBusyBoard)->Unit(benchmark::kMicrosecond);

void BM_UndoAnywhereInAnHour(benchmark::State& state)
{
    stepBack(state, anywhere, [](Game& g) { return g.undo(1); });
}
BENCHMARK(BM_UndoAnywhereInAnHour)->ArgName("board")->Arg(kOwnBusiest)->Arg(kBusyBoard)->Unit(benchmark::kMicrosecond);

// The world tick and the key turn through the game's events, with and
// without the timeline: the same events from the same start each time, a
// fixed number of them, so that callgrind's counts compare.
void BM_GameWorldTick(benchmark::State& state)
{
    BusyGame b(state.range(1) ? KeepTimeline::Yes : KeepTimeline::No, static_cast<Board>(state.range(0)));
    for (auto _ : state) b.game.worldTick();
}
BENCHMARK(BM_GameWorldTick)->ArgNames({"board", "timeline"})->ArgsProduct({{kOwnBusiest, kBusyBoard}, {0, 1}})->Iterations(20000);

void BM_GameKeyTurn(benchmark::State& state)
{
    BusyGame b(state.range(1) ? KeepTimeline::Yes : KeepTimeline::No, static_cast<Board>(state.range(0)));
    long turn = 0;
    for (auto _ : state) b.game.key(++turn % 2 ? kKeyLeft : kKeyRight);
}
BENCHMARK(BM_GameKeyTurn)->ArgNames({"board", "timeline"})->ArgsProduct({{kOwnBusiest, kBusyBoard}, {0, 1}})->Iterations(20000);

}  // namespace
