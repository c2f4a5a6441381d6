// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A route found with every random draw 0, tried again under seeded random
// draws (brimvale-script's `rnd seed N`), so that a designer learns how
// often random enemies and cannons spoil it.
#pragma once

#include <string>

#include "solver/level_choice.h"
#include "solver/search.h"

struct SeedTrials {
    bool draws = false;  // the route makes random draws at all
    int seeds = 0;       // seeds tried: 1..seeds
    int wins = 0;        // seeds under which the route still wins
};

// Replays the route with no draw decided, and when the game asks for one,
// under seeds 1..`seeds`.
SeedTrials trySeeds(const LevelChoice& level, const SearchResult& solved, int seeds);

// "wins under 17 of 20 random seeds", or empty when the route draws nothing
// or no seed was tried.
Message seedWords(const SeedTrials& trials);
