// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The position a hint or a dead-position check is for: a copy of all that
// the search needs, taken on the game's own thread, so that a search on a
// thread of its own never reads the game in play.
#pragma once

#include <optional>
#include <string>

#include "levels/level_data.h"
#include "solver/search.h"

struct HintPosition {
    std::string setPath;  // the level set's file, as a path from anywhere
    int level = 0;        // the level's number in its set
    StoredLevel stored;   // the level as the game read it from the file
    StartPosition position;
};

// The position of the level in play; nothing when no level is (the game has
// not begun or has ended, or the credits roll).
std::optional<HintPosition> hintPositionOf(const GameState& g);

bool samePosition(const StartPosition& a, const StartPosition& b);

// Random enemies, seekers, random bombs, ultra enemies and cannons: what
// acts on random draws, about which a search with every draw 0 proves
// nothing.
bool randomActorsOn(const Board& b);

// What the ticks move or take that keys quicker than the ticks outrun:
// falling floors, holes, rocks, trucks, cannonballs in flight, and hold
// lasers that a switch holds off. A player presses keys between two ticks
// (a held key repeats about 30 times a second, the world ticks 13), so that
// a search at one key a tick that finds no win there proves nothing.
bool outrunTicksOn(const Board& b);

// The moves a player makes within one tick of `tickMs` with the quickest
// keys the desktops give a held key (a key every 30 ms), after the first.
int quickMovesIn(int tickMs);

// The level's board (as it starts) for the lower bound that proves a
// position lost: without the hold lasers that stand within `quickMoves`
// moves of a switch of their colour, every one of them on a level with ice.
// Those the player passes by stepping off the switch and on before the next
// hold tick brings them back, which the bound, counting with a hold tick
// after every key, would call impossible without a crate on the switch.
Board boundBoard(const Board& start, int quickMoves);

// The level's board as the level load lays it out.
Board startBoard(const StoredLevel& level);

// The level the search plays, read from its file: throws BadLevelInput when
// the solver refuses it (an error of the checker, no way in by its name) or
// the file no longer holds the level the game plays.
LevelChoice levelOf(const HintPosition& at);
