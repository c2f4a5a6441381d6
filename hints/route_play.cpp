// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "hints/route_play.h"

#include <algorithm>

#include "hints/hint_position.h"
#include "levels/grid.h"
#include "levels/tiles.h"
#include "solver/live_game.h"

int characterCell(const Board& b)
{
    for (int cell = 0; cell < kGridCells; ++cell)
        if (isCharacterOrStart(b.lv1[cell])) return cell;
    return -1;
}

namespace {

// The exit a winning move went into: the character wins from the cell
// before it, which the board of its win still shows it in. The exit in the
// move's way, else any beside it (after a slide, a pipe or a diagonal arrow).
int exitReached(const Board& won, int character, Move m)
{
    if (character < 0) return character;
    constexpr GridStep kWays[] = {{0, -1}, {0, +1}, {-1, 0}, {+1, 0}};
    std::vector<GridStep> ways;
    if (static_cast<int>(m) < 4) ways.push_back(kWays[static_cast<int>(m)]);
    ways.insert(ways.end(), std::begin(kDirections) + 1, std::end(kDirections));
    for (const GridStep way : ways)
        if (landsOnBoard(character, way) && won.lv1[character + way.offset()] == tile::Exit)
            return character + way.offset();
    return character;
}

}  // namespace

RoutePlay playRoute(const LevelChoice& level, const StartPosition& from, const std::vector<Move>& route,
                    int ticksPerMove)
{
    RoutePlay play;
    play.start = from;
    LiveGame game(level, ticksPerMove);
    PositionCodec::restore(game.state(), CellSet::all(), Position{from.board, from.values, CellSet::all()});
    // A win shows its box before the next level replaces the board: the
    // board of the last box is where the win was made.
    std::optional<Board> atBox;
    game.view().boxOpening = [&] { atBox = game.state().board(); };

    for (std::size_t k = 0; k < route.size(); ++k) {
        HintStep step;
        step.move = route[k];
        step.from = characterCell(game.state().board());
        int ticks = 0;
        const auto frame = [&] {
            const int tick = std::min(ticks++, ticksPerMove);
            // The hold ticks come at the time of the last world tick: only
            // the board after them all is seen.
            if (!play.frames.empty() && play.frames.back().step == k && play.frames.back().tick == tick)
                play.frames.back().board = game.state().board();
            else
                play.frames.push_back({game.state().board(), k, tick});
        };
        atBox.reset();
        LiveGame::Outcome o = game.press(route[k]);
        if (o == LiveGame::Outcome::Playing) {
            frame();
            step.afterKey = positionOf(game.state());
            o = game.tick(frame);
        }
        if (o == LiveGame::Outcome::Playing) {
            step.after = positionOf(game.state());
            step.to = characterCell(game.state().board());
            play.steps.push_back(std::move(step));
            continue;
        }
        if (o == LiveGame::Outcome::Won && k + 1 == route.size()) {
            // The last level's end and the credits leave the board as it was won.
            const Board won = atBox ? *atBox : game.state().board();
            play.frames.push_back({won, k, std::min(ticks, ticksPerMove)});
            step.to = exitReached(won, characterCell(won), route[k]);
            play.steps.push_back(std::move(step));
            play.won = true;
        }
        break;
    }
    return play;
}

std::optional<std::size_t> movesMadeAlong(const RoutePlay& play, const StartPosition& now)
{
    if (samePosition(play.start, now)) return 0;
    for (std::size_t k = 0; k < play.steps.size(); ++k) {
        const HintStep& step = play.steps[k];
        // The winning move has no position after it: the level is won.
        if (k + 1 == play.steps.size() && play.won) break;
        if (samePosition(step.after, now) || samePosition(step.afterKey, now)) return k + 1;
    }
    return std::nullopt;
}
