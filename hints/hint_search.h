// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A hint: the solver's search from the position in play, within a bound of
// time, and what came of it. The same search, with a short bound and one
// thread, is the check after each move that a level can still be won: it
// says Dead only when it has proven that no win remains.
//
// What counts as proof. The search plays the game's own rules at the pace it
// is given, every random draw 0. A search that finds no win at the player's
// pace searches again at one tick a move, a key at every world tick, the
// fastest the solver plays; only a level on which nothing acts on random
// draws (a random enemy that stands still in the search may step aside in
// play) and nothing moves with the ticks that quicker keys outrun (a falling
// floor crossed between two hold ticks, a hold laser passed before it comes
// back) is proven lost by that. Elsewhere a position is lost only when no
// win can follow from it by the rules whatever moves (a crate in a corner
// that every switch needs, an exit that can never be reached), as the
// solver's lower bound finds, told of the hold lasers that quick keys pass.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hints/hint_position.h"
#include "hints/route_play.h"

struct HintLimits {
    int ticksPerMove = 3;  // the pace of the route: the world ticks between two keys
    int tickMs = 75;       // the world's tick, in which quick keys make several moves
    double seconds = 5;
    int threads = 1;
    std::size_t memoryBytes = std::size_t{512} << 20;
};

// The pace of a hint at a world tick of `tickMs`: a person's keys, about
// four a second, come 225 ms apart whatever the world's speed, which is
// three ticks of the game's own 75 ms (the solver's person's pace); at a
// slower world as many ticks as fall in that time, rounded, and at least 1.
int hintPace(int tickMs);

// The bounds of a hint the player asked for, and of the check after a move.
inline constexpr double kHintSeconds = 5;
inline constexpr double kDeadCheckSeconds = 1;
inline constexpr std::size_t kDeadCheckMemory = std::size_t{128} << 20;

struct Hint {
    enum class Outcome {
        Found,     // a route to a win
        Dead,      // proven: no win remains from here
        NotFound,  // no route within the bounds, or none with every draw 0 on a level of random actors
        Off,       // no hints on this level: the solver refuses it
    };
    Outcome outcome = Outcome::NotFound;
    Message why;  // Off: the solver's reason
    SearchResult::Limit limit = SearchResult::Limit::None;  // NotFound: what stopped the search
    std::vector<Move> route;
    int ticksPerMove = 3;  // the route's pace: the one asked for, or 1 when only a quick player wins
    bool shortest = true;
    bool randomActors = false;  // random enemies or cannons may spoil the route
    bool outrunTicks = false;   // quicker keys than one a tick may win where the search finds nothing
    RoutePlay play;             // the route replayed
    double seconds = 0;
    std::uint64_t states = 0;
};

// Runs on the calling thread; reads nothing but its arguments. `cancel`,
// set from any thread, stops it soon (it then gives NotFound, Cancelled).
Hint findHint(const HintPosition& at, const HintLimits& limits, const std::atomic<bool>* cancel = nullptr);
// How many moves along the way found last the player stands at `now`, when
// `now` is on it (and a way was found): that hint shows again with no search.
std::optional<std::size_t> movesMadeAlong(const std::optional<Hint>& found, const StartPosition& now);

// The same with one search on the calling thread whatever `limits.threads`,
// for a program that has no thread to spare (the browser's page): a program
// that calls only this one links no second search.
Hint findHintAlone(const HintPosition& at, const HintLimits& limits, const std::atomic<bool>* cancel = nullptr);
