// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "hints/hint_search.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <exception>
#include <thread>

#include "solver/lower_bound.h"

namespace {

using Clock = std::chrono::steady_clock;

// How long the informed search runs alone before the quick one joins it.
constexpr double kQuickAfterSeconds = 0.25;

SearchOptions optionsFor(const HintPosition& at, SearchMethod method, int ticksPerMove, double seconds, int threads,
                        std::size_t memoryBytes, const std::atomic<bool>* cancel)
{
    SearchOptions options;
    options.method = method;
    options.ticksPerMove = ticksPerMove;
    options.maxSeconds = std::max(seconds, 0.001);
    options.maxMemoryBytes = memoryBytes;
    options.threads = threads;
    options.cancel = cancel;
    options.from = &at.position;
    return options;
}

// The informed search, which finds a shortest win; given two threads or
// more and a search that takes a while, the quick search beside it on one of
// them, which finds some win sooner where the informed search has many
// positions of one bound to go through (crate puzzles). The first to finish
// ends the other, a shortest win is taken when both are found at once, and
// no win is a proof from either, since both drop only positions that can
// never win. Most positions are solved before the quick search would start,
// so that their hint is a shortest way, and the same every time.
SearchResult searchAlone(const LevelChoice& level, const HintPosition& at, int ticksPerMove, double seconds,
                         const HintLimits& limits, const std::atomic<bool>* cancel)
{
    return solveLevel(level,
                      optionsFor(at, SearchMethod::Informed, ticksPerMove, seconds, 1, limits.memoryBytes, cancel));
}

SearchResult search(const LevelChoice& level, const HintPosition& at, int ticksPerMove, double seconds,
                    const HintLimits& limits, const std::atomic<bool>* cancel)
{
    if (limits.threads < 2) return searchAlone(level, at, ticksPerMove, seconds, limits, cancel);
    std::atomic<bool> stop{false};
    const auto tied = [&](SearchMethod method, int threads) {
        SearchOptions options = optionsFor(at, method, ticksPerMove, seconds, threads, limits.memoryBytes / 2, &stop);
        // The caller's cancel reaches both through the progress reports.
        options.progressSeconds = 0.02;
        options.progress = [&](const SearchProgress&) {
            if (cancel && cancel->load()) stop = true;
        };
        return options;
    };
    SearchOptions quickOptions = tied(SearchMethod::Quick, 1);
    quickOptions.maxSeconds = std::max(seconds - kQuickAfterSeconds, 0.001);
    const SearchOptions informedOptions = tied(SearchMethod::Informed, limits.threads - 1);
    SearchResult quick;
    std::exception_ptr quickFailed;
    std::mutex mutex;
    std::condition_variable informedDone;
    bool done = false;
    std::thread beside([&] {
        {
            std::unique_lock lock(mutex);
            if (informedDone.wait_for(lock, std::chrono::duration<double>(kQuickAfterSeconds), [&] { return done; }))
                return;
        }
        try {
            quick = solveLevel(level, quickOptions);
        } catch (...) {
            quickFailed = std::current_exception();
        }
        if (quick.outcome != SearchResult::Outcome::GaveUp) stop = true;
    });
    // A win or a proof of none ends the quick search too; an informed
    // search that gave up leaves it the rest of its time.
    const auto informedEnds = [&](bool endingBoth) {
        if (endingBoth) stop = true;
        {
            const std::lock_guard lock(mutex);
            done = true;
        }
        informedDone.notify_one();
        beside.join();
    };
    SearchResult informed;
    try {
        informed = solveLevel(level, informedOptions);
    } catch (...) {
        informedEnds(true);
        throw;
    }
    informedEnds(informed.outcome != SearchResult::Outcome::GaveUp);
    if (quickFailed) std::rethrow_exception(quickFailed);
    if (informed.outcome != SearchResult::Outcome::GaveUp) return informed;
    if (quick.outcome != SearchResult::Outcome::GaveUp) return quick;
    if (cancel && cancel->load()) informed.limit = SearchResult::Limit::Cancelled;
    return informed;
}

}  // namespace

int hintPace(int tickMs)
{
    constexpr double kPersonKeyMs = 225;
    return std::max(1, static_cast<int>(std::lround(kPersonKeyMs / std::max(tickMs, 1))));
}

namespace {

using Searcher = SearchResult (*)(const LevelChoice&, const HintPosition&, int, double, const HintLimits&,
                                  const std::atomic<bool>*);

Hint hintBy(Searcher search, const HintPosition& at, const HintLimits& limits, const std::atomic<bool>* cancel)
{
    const Clock::time_point started = Clock::now();
    const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - started).count(); };
    Hint hint;
    hint.ticksPerMove = limits.ticksPerMove;
    hint.randomActors = randomActorsOn(at.position.board);
    const Board start = startBoard(at.stored);
    hint.outrunTicks = outrunTicksOn(start);
    const auto done = [&](Hint::Outcome outcome) {
        hint.outcome = outcome;
        hint.seconds = elapsed();
        return hint;
    };
    try {
        const LevelChoice level = levelOf(at);
        // Lost whatever moves: no search needed, random actors or not.
        if (LowerBound(boundBoard(start, quickMovesIn(limits.tickMs))).estimate(at.position.board) >=
            LowerBound::kNever)
            return done(Hint::Outcome::Dead);
        SearchResult found = search(level, at, limits.ticksPerMove, limits.seconds, limits, cancel);
        hint.states = found.states;
        // No win at the player's pace: perhaps one for quicker keys.
        if (found.outcome == SearchResult::Outcome::NoSolution && limits.ticksPerMove > 1) {
            found = search(level, at, 1, limits.seconds - elapsed(), limits, cancel);
            hint.states += found.states;
            hint.ticksPerMove = 1;
        }
        if (found.outcome == SearchResult::Outcome::NoSolution) {
            if (!hint.randomActors && !hint.outrunTicks && hint.ticksPerMove == 1) return done(Hint::Outcome::Dead);
            return done(Hint::Outcome::NotFound);
        }
        if (found.outcome == SearchResult::Outcome::GaveUp) {
            hint.limit = found.limit;
            return done(Hint::Outcome::NotFound);
        }
        hint.route = found.route;
        hint.shortest = found.shortest;
        hint.play = playRoute(level, at.position, hint.route, hint.ticksPerMove);
        // Every route the solver gives replays to its win; one that does not is its fault.
        if (!hint.play.won) {
            hint.why = BRIMVALE_TEXT("Solver", "the route found did not replay to the win");
            hint.route.clear();
            return done(Hint::Outcome::NotFound);
        }
        return done(Hint::Outcome::Found);
    } catch (const BadLevelInput& e) {
        hint.why = e.why;
        return done(Hint::Outcome::Off);
    }
}

}  // namespace

std::optional<std::size_t> movesMadeAlong(const std::optional<Hint>& found, const StartPosition& now)
{
    return found ? movesMadeAlong(found->play, now) : std::nullopt;
}

Hint findHint(const HintPosition& at, const HintLimits& limits, const std::atomic<bool>* cancel)
{
    return hintBy(search, at, limits, cancel);
}

Hint findHintAlone(const HintPosition& at, const HintLimits& limits, const std::atomic<bool>* cancel)
{
    return hintBy(searchAlone, at, limits, cancel);
}
