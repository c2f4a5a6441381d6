// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A route replayed from the position it was found for, by the game's own
// rules with every draw 0, as the search played it: the board after every
// key and every tick (what a preview shows), where the character stands
// before and after each move (what a hint draws), and the position after
// each move, so that a player who follows the route is given the rest of it
// at once.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "solver/level_choice.h"
#include "solver/move.h"
#include "solver/search.h"

struct HintStep {
    Move move = Move::Wait;
    int from = -1;  // the character's cell before the move; -1: none on the board
    int to = -1;    // and after it (on the winning move: the exit it went into)
    StartPosition afterKey;  // the position once the key is taken, before the ticks
    StartPosition after;     // and after the move's ticks
};

struct RouteFrame {
    Board board;
    std::size_t step;  // the move it shows
    // When within the move, in world ticks: 0 once the key is taken, then
    // 1.. after each world tick; the hold ticks come with the last one, whose
    // frame shows the board after them.
    int tick;
};

struct RoutePlay {
    StartPosition start;
    std::vector<HintStep> steps;
    std::vector<RouteFrame> frames;  // after each key, then after each of its ticks
    bool won = false;                // the last move won, and none died before
};

// Throws BadLevelInput when the level cannot be entered.
RoutePlay playRoute(const LevelChoice& level, const StartPosition& from, const std::vector<Move>& route,
                    int ticksPerMove);

// How many of the route's moves lead from its start to `now` (a move whose
// key is taken counts, its ticks come by themselves); nothing when `now` is
// not on the route.
std::optional<std::size_t> movesMadeAlong(const RoutePlay& play, const StartPosition& now);

// The character's cell on `b` (the first, when there are several); -1 for none.
int characterCell(const Board& b);
