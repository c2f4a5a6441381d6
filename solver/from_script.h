// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The search from where a brimvale-script script ends (brimvale-solve
// --from): the script is played, and its level, board, keys and items as it
// leaves them are where the search starts. The route found is proven by the
// script itself with the route's moves after it, played from the script's
// folder; from the script's end every draw is 0, as in a proof.
#pragma once

#include <string>

#include "solver/search.h"

struct FromScript {
    std::string scriptPath;
    std::string scriptText;
    LevelChoice level;      // the level in play when the script ends
    std::string gameSetPath;  // the set's path as the script gave it to the game
    bool died = false;        // the script's own play saw a death
    StartPosition position;
};

// Plays the script. Throws BadLevelInput when it cannot be read or played,
// an expectation of it fails, or it leaves no level in play that a search
// could enter.
FromScript playScript(const std::string& path);

// The script and the route after it, as a proof.
std::string proofFromScript(const FromScript& from, const SearchResult& solved);

// Replays that proof from a file in the script's folder: `outPath` when
// given, else a scratch file. Returns empty when it wins, else what the
// runner said.
std::string replayFromScript(const FromScript& from, const SearchResult& solved, const std::string& outPath);
