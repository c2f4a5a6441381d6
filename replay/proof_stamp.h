// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The stamp at the top of a best run: which level of the set it opens the
// run was made on, that level's digest then, and the game's version.
//
//   stamp level=12 digest=HEX version=1.0
//
// Once the script has a level set in memory, level 12 must still have that
// digest; otherwise the run proves nothing about the level and is refused,
// with where that level is now when it has only moved.
#pragma once

#include <optional>
#include <string>

struct GameState;

struct ProofStamp {
    int level = 0;
    std::string digest;
    std::string version;
};

// The stamp a `stamp` line's arguments make; throws ScriptError when malformed.
ProofStamp parseStamp(const std::string& args);
// The `stamp` line for `stamp`.
std::string stampLine(const ProofStamp& stamp);
// Why the level set in memory is not the one the stamp names, or nothing.
std::optional<std::string> stampMismatch(const GameState& g, const ProofStamp& stamp);
