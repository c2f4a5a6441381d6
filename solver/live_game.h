// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// One live game on the level a search is for: the same Game that the windows
// and brimvale-script drive, entered as a proof enters it. A search puts a
// position into it, plays one move and reads what came of it; it never
// copies the game.
#pragma once

#include <memory>

#include "game/game_events.h"
#include "solver/level_choice.h"
#include "solver/move.h"
#include "solver/search_view.h"

class LiveGame {
public:
    // Throws BadLevelInput when the level cannot be entered.
    LiveGame(const LevelChoice& level, int ticksPerMove);

    GameState& state() { return game_->state(); }
    const GameState& state() const { return game_->state(); }
    // The cells the game has drawn since this was last cleared.
    CellSet& touched() { return view_.touched; }
    const SearchView& view() const { return view_; }
    SearchView& view() { return view_; }

    enum class Outcome { Playing, Died, Won };
    // After Won: how the win showed.
    WinForm winForm() const;
    // The move's key (none for a wait).
    Outcome press(Move m);
    // The move's world ticks, then its hold ticks, as many of each as a move
    // has, up to a death or a win; `afterEach` is called after every tick
    // that leaves the game playing (a replay shows the board tick by tick).
    Outcome tick() { return tick([] {}); }
    template <class AfterEach>
    Outcome tick(AfterEach afterEach);
    // Enters the level again: a win leaves the game past it.
    void enter();

private:
    Outcome outcome(unsigned long loadsBefore) const;

    LevelChoice level_;
    int ticks_;
    SearchView view_;
    ZeroRandom random_;
    std::unique_ptr<Game> game_;
};

template <class AfterEach>
LiveGame::Outcome LiveGame::tick(AfterEach afterEach)
{
    const unsigned long loads = state().loads;
    for (int k = 0; k < ticks_; ++k) {
        game_->worldTick();
        if (const Outcome o = outcome(loads); o != Outcome::Playing) return o;
        afterEach();
    }
    for (int k = 0; k < ticks_; ++k) {
        game_->holdTick();
        if (const Outcome o = outcome(loads); o != Outcome::Playing) return o;
        afterEach();
    }
    return Outcome::Playing;
}
