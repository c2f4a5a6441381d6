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

// The level's board as the level load lays it out.
Board startBoard(const StoredLevel& level);

// The level the search plays, read from its file: throws BadLevelInput when
// the solver refuses it (an error of the checker, no way in by its name) or
// the file no longer holds the level the game plays.
LevelChoice levelOf(const HintPosition& at);
