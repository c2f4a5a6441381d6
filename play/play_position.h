// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The position of play between two moves: the one list of every value of
// GameState that can change how the rest of a level plays, and of every
// other value with the reason it cannot. A search (solver/) stores a
// position as exactly these values; two positions equal in them play on
// alike. A value added to GameState belongs in one list or the other
// (tests/unit/play_position_test.cpp fails until it is in one).
#pragma once

#include "play/game_state.h"

// The board: both layers of cells 0..224, read and written through
// g.board() and g.placeBoard(). Cells 225..255 hold the empty text for good.
inline constexpr const char* kPositionBoard = "board_";

// The counters and flags of a position, each read and written as a whole
// number.
struct PlayValue {
    const char* name;  // the member of GameState, with its index for an array
    int (*get)(const GameState&);
    void (*set)(GameState&, int);
};

inline constexpr PlayValue kPlayValues[] = {
    {"guns", [](const GameState& g) { return g.guns; }, [](GameState& g, int v) { g.guns = v; }},
    {"bombs", [](const GameState& g) { return g.bombs; }, [](GameState& g, int v) { g.bombs = v; }},
    {"keys[0]", [](const GameState& g) { return g.keys[0]; }, [](GameState& g, int v) { g.keys[0] = v; }},
    {"keys[1]", [](const GameState& g) { return g.keys[1]; }, [](GameState& g, int v) { g.keys[1] = v; }},
    {"keys[2]", [](const GameState& g) { return g.keys[2]; }, [](GameState& g, int v) { g.keys[2] = v; }},
    // The level message is shown on the first step onto a message square only.
    {"msgseen", [](const GameState& g) { return int{g.msgseen}; }, [](GameState& g, int v) { g.msgseen = v != 0; }},
    // The first truck call after a load is spent on nothing.
    {"truckstarted", [](const GameState& g) { return int{g.truckstarted}; },
     [](GameState& g, int v) { g.truckstarted = v != 0; }},
};

// The members of GameState that a position leaves out, and why each may be.
struct LeftOutValue {
    const char* name;
    const char* why;
};

inline constexpr LeftOutValue kLeftOutValues[] = {
    {"view", "the screen: the rules write to it and never read it back"},
    {"random", "the source of draws: a search decides every draw the same way"},
    {"levelfile", "the level set: the same in every position of a level"},
    {"levelfileShown", "the level set's name in a message: the same in every position"},
    {"levelrows", "the level set (its hold lasers come back from it): the same in every position"},
    {"numlevels", "the level set: the same in every position"},
    {"curlevel", "the level in play: it changes only when the level ends"},
    {"present", "the kinds of actor the level holds: set by the level load from the stored level"},
    {"moved", "cleared when an arrow-key turn starts, before the turn reads it; nothing else reads it"},
    {"tickmoved", "cleared when a world tick starts, before the tick reads it; nothing else reads it"},
    {"frozen", "set by a restart, cleared by an arrow-key turn: no rule reads it"},
    {"dead", "set by a death, cleared by a world tick: no rule reads it"},
    {"windows", "the windows and timers: they change only when the level ends"},
    {"ended", "false for as long as the level is played"},
    {"loads", "compared only within one event, to tell that the level was replaced"},
    {"history", "why levels were loaded, counted for the timeline of the level in play: no rule reads it"},
    {"objectCount_", "counts of the board's codes, kept with the board by the primitives that change it"},
    {"floorCount_", "counts of the board's codes, kept with the board by the primitives that change it"},
};
