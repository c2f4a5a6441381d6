// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A game of the timeline's own, with no window, that plays recorded events
// of play again: how the timeline finds the position before any event, from
// the key frame before it. Each event gets back the draws, the answers and
// the events inside its boxes that it had when it was played, so it plays as
// it did, rule for rule.
#pragma once

#include <memory>

#include "game/timeline.h"

class Game;
struct GameState;

class TimelineReplay {
public:
    // A game on the level set and the level of `live`, its main window taking
    // keys, as it does while a timeline records.
    explicit TimelineReplay(const GameState& live);
    ~TimelineReplay();

    const GameState& state() const;
    // Puts a position in: the board, the play values and the flags.
    void place(const Board& board, const PlayValues& values, bool frozen, bool dead, bool worldOn, bool holdOn);
    // Plays `event` as it was played.
    void play(const PlayedEvent& event);

private:
    class Seams;
    std::unique_ptr<Seams> seams_;
    std::unique_ptr<Game> game_;
};
