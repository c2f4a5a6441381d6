// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The search for a shortest win of one level, through the game's own rules:
// from the level as a proof enters it (or from a position of it reached in
// play), every move of move.h, each followed by its ticks; a death ends a
// branch. The informed search tries the positions that a lower bound of the
// moves still needed (lower_bound.h) makes most promising first, and stops
// at a win no other position could beat: a shortest one. Breadth-first is
// the same search with no bound, kept for checking; the quick search leans
// on the bound twice as hard and takes its first win, shortest or not. Runs
// on the calling thread (and on the crew of threads it asks for); the level
// editor and the game's hints run it in the background.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "play/position_codec.h"
#include "solver/level_choice.h"
#include "solver/move.h"

struct SearchProgress {
    std::uint64_t states = 0;    // positions found so far
    std::uint64_t expanded = 0;  // positions whose every move was tried
    int depth = 0;               // the moves that the positions being expanded lie from the start
    int bound = 0;               // no win takes fewer moves than this (the informed searches' bound)
    double seconds = 0;
    std::size_t memoryBytes = 0;
};

enum class SearchMethod { Informed, BreadthFirst, Quick };

// A position of the level to search from instead of its start: what a
// script or a game in play has reached (positionOf).
struct StartPosition {
    Board board;
    PlayValues values{};
};
StartPosition positionOf(const GameState& g);

struct SearchOptions {
    int ticksPerMove = 3;  // world ticks, then as many hold ticks, after each key: a person's pace
    SearchMethod method = SearchMethod::Informed;
    std::uint64_t maxStates = 0;  // give up on reaching this many positions; 0: no bound
    std::size_t maxMemoryBytes = std::size_t{2048} << 20;  // give up when the search holds more; 0: no bound
    double maxSeconds = 0;                                 // give up after this long; 0: no bound
    int threads = 1;
    // Called on the searching thread about every progressSeconds.
    std::function<void(const SearchProgress&)> progress;
    double progressSeconds = 1.0;
    // Set from any thread to stop the search soon: it then gives up.
    const std::atomic<bool>* cancel = nullptr;
    // Where the search starts; none: the level as a proof enters it.
    const StartPosition* from = nullptr;
};

struct SearchResult {
    enum class Outcome { Solved, NoSolution, GaveUp };
    enum class Limit { None, States, Memory, Time, Cancelled };
    Outcome outcome = Outcome::GaveUp;
    Limit limit = Limit::None;  // what made it give up
    std::vector<Move> route;     // when solved: a win, a shortest one when `shortest`
    bool shortest = true;        // no win takes fewer moves (false only for the quick search)
    bool wonAtKey = true;        // the route's last key won, before that move's ticks
    WinForm win = WinForm::NextLevel;
    int ticksPerMove = 3;
    SearchMethod method = SearchMethod::Informed;
    std::uint64_t states = 0;
    std::uint64_t expanded = 0;
    std::uint64_t pruned = 0;  // positions dropped as never winnable
    // No win takes this many moves or fewer: a search that gave up still
    // knows that much (0 when it knows nothing).
    int movesTried = 0;
    double seconds = 0;
    std::size_t peakMemoryBytes = 0;  // the most the search's own tables held
};

// Throws BadLevelInput when the level cannot be entered, or `from` is no
// position of it.
SearchResult solveLevel(const LevelChoice& level, const SearchOptions& options);

// "at 3 ticks a move", "at 1 tick a move".
Message paceWords(int ticksPerMove);

// The result in one line, exactly: "solved in N moves at K ticks a move (S
// states, T s)", "a win in N moves at K ticks a move, not proven shortest (S
// states, T s)", "no solution at K ticks a move: all S reachable states
// explored (T s)" (breadth-first) or "no solution at K ticks a move: S
// states explored, no other can ever win (T s)", or "gave up after S states
// at K ticks a move (T s)".
Message summaryLine(const SearchResult& result);
