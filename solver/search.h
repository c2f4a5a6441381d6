// The breadth-first search for a shortest win of one level, through the
// game's own rules: from the level as a proof enters it, every move of
// move.h, each followed by its ticks; a death ends a branch. The first win
// found is a shortest one. Runs on the calling thread (and on the crew of
// threads it asks for); the level editor runs it in the background.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "solver/level_choice.h"
#include "solver/move.h"

struct SearchProgress {
    std::uint64_t states = 0;    // positions found so far
    std::uint64_t expanded = 0;  // positions whose every move was tried
    int depth = 0;               // the moves that the positions being expanded lie from the start
    double seconds = 0;
    std::size_t memoryBytes = 0;
};

struct SearchOptions {
    int ticksPerMove = 1;       // world ticks, then as many hold ticks, after each key
    std::uint64_t maxStates = 0;  // give up on reaching this many positions; 0: no bound
    std::size_t maxMemoryBytes = std::size_t{2048} << 20;  // give up when the search holds more; 0: no bound
    int threads = 1;
    // Called on the searching thread about every progressSeconds.
    std::function<void(const SearchProgress&)> progress;
    double progressSeconds = 1.0;
    // Set from any thread to stop the search soon: it then gives up.
    const std::atomic<bool>* cancel = nullptr;
};

struct SearchResult {
    enum class Outcome { Solved, NoSolution, GaveUp };
    enum class Limit { None, States, Memory, Cancelled };
    Outcome outcome = Outcome::GaveUp;
    Limit limit = Limit::None;  // what made it give up
    std::vector<Move> route;     // when solved: a shortest win
    bool wonAtKey = true;        // the route's last key won, before that move's ticks
    WinForm win = WinForm::NextLevel;
    std::uint64_t states = 0;
    std::uint64_t expanded = 0;
    // Every route of at most this many moves was tried: a search that gave
    // up knows that no win is as short.
    int movesTried = 0;
    double seconds = 0;
    std::size_t peakMemoryBytes = 0;  // the most the search's own tables held
};

// Throws BadLevelInput when the level cannot be entered.
SearchResult solveLevel(const LevelChoice& level, const SearchOptions& options);

// The result in one line, exactly: "solved in N moves (S states, T s)",
// "no solution: all S reachable states explored (T s)" or
// "gave up after S states (T s)".
std::string summaryLine(const SearchResult& result);
