// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A solver's route, move by move, as the designer steps through it on the
// board: the level's position of play before the first move and after each
// move that does not win, and where the character stands in each.
#pragma once

#include <array>
#include <vector>

#include "levels/grid.h"
#include "levels/tile_code.h"
#include "solver/level_choice.h"
#include "solver/move.h"

struct RouteStep {
    std::array<std::array<Code, kGridCells>, 2> layers{};  // floor, objects
    int character = -1;  // the cell of the first character (or start) on the board; -1 when none shows
};

// Plays `route` from the level as a proof enters it. The first step is the
// start; a step follows every move but the last, which wins (the game has
// left the level by then). Throws BadLevelInput when the level cannot be
// entered, and std::runtime_error when the route ends the level early.
std::vector<RouteStep> routeSteps(const LevelChoice& level, const std::vector<Move>& route, int ticksPerMove);

// The character's path through the steps: its cells, each once in a row.
std::vector<int> characterPath(const std::vector<RouteStep>& steps, std::size_t upTo);
