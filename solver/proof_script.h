// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A solver's route as a brimvale-script proof, in the shape of the proofs of
// the game's own set (tests/levelset/level_NN.script): the set opened, the
// level reached by its name, every draw 0, each move's key and ticks, and
// the win's message expected. Replayed as brimvale-script replays it, the
// proof is what shows that a route wins.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "solver/level_choice.h"
#include "solver/search.h"

// The proof's text, at the search's pace; `setPath` is the level set as its
// `file` line names it, `draws` what its `rnd` line decides ("fill 0" in a
// proof; "seed N" or "none" to try the route under other draws).
std::string proofText(const LevelChoice& level, const std::string& setPath, const SearchResult& solved,
                      const std::string& draws = "fill 0");

// The part of a proof after the level is entered: each move's key and
// ticks, no death since the last line a script matched (unless
// `!noDeath`), and the win's message (`setPath` as the game was given it).
std::string routeLines(const LevelChoice& level, const std::string& setPath, const SearchResult& solved,
                       bool noDeath = true);

// Writes the proof of a solved search to `scriptPath`, naming the level set
// from the script's folder. Throws std::runtime_error when it cannot be written.
void writeProof(const LevelChoice& level, const SearchResult& solved, const std::string& scriptPath);

// Replays a proof through brimvale-script's runner (which enters the
// script's folder while it runs). Returns an empty text when every
// expectation held, else what the runner said.
std::string replayProof(const std::string& scriptPath);

// Replays the proof of `solved` with `draws` from a scratch file of its own,
// the set named by its absolute path; returns brimvale-script's exit status
// and what it said in `said`.
int replayProofText(const LevelChoice& level, const SearchResult& solved, const std::string& draws,
                    std::string* said = nullptr);

// The length of a saved proof, in moves at its own pace: the pace its
// comment names ("then 3 world ticks"), else one tick a move. A move is a
// key, or a wait of that many ticks with no key before it.
struct ProofLength {
    int moves = 0;
    int ticksPerMove = 1;
};
ProofLength proofLength(std::istream& proof);
// Nothing when there is no proof at `path`.
std::optional<ProofLength> savedProofLength(const std::string& path);
