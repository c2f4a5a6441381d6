// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/route_steps.h"

#include <stdexcept>

#include "levels/tiles.h"
#include "play/game_state.h"
#include "solver/live_game.h"

namespace {

RouteStep stepOf(const GameState& g)
{
    RouteStep step;
    for (int cell = 0; cell < kGridCells; ++cell) {
        step.layers[0][cell] = g.board().lv0[cell];
        step.layers[1][cell] = g.board().lv1[cell];
        // The first match in cell order is kept; further characters show only in the layers.
        if (step.character < 0 && isCharacterOrStart(g.board().lv1[cell])) step.character = cell;
    }
    return step;
}

}  // namespace

std::vector<RouteStep> routeSteps(const LevelChoice& level, const std::vector<Move>& route, int ticksPerMove)
{
    LiveGame game(level, ticksPerMove);
    std::vector<RouteStep> steps{stepOf(game.state())};
    // Adding 1 to k, not subtracting 1 from the unsigned size, lets an empty route give just the
    // start; three moves give three steps.
    for (std::size_t k = 0; k + 1 < route.size(); ++k) {
        // A press that ends play skips the tick. The message counts moves from 1, k from 0.
        if (game.press(route[k]) != LiveGame::Outcome::Playing || game.tick() != LiveGame::Outcome::Playing)
            throw std::runtime_error("move " + std::to_string(k + 1) + " of the route leaves the level before its end");
        steps.push_back(stepOf(game.state()));
    }
    return steps;
}

std::vector<int> characterPath(const std::vector<RouteStep>& steps, std::size_t upTo)
{
    std::vector<int> path;
    for (std::size_t k = 0; k < steps.size() && k <= upTo; ++k) {
        const int cell = steps[k].character;
        // Compared with the last cell kept, so 5, 5, -1, 5, 6 gives 5, 6, while a later return to
        // 5 is listed again.
        if (cell >= 0 && (path.empty() || path.back() != cell)) path.push_back(cell);
    }
    return path;
}
