// A solver's route as a brimvale-script proof, in the shape of the proofs of
// the game's own set (tests/levelset/level_NN.script): the set opened, the
// level reached by its name, every draw 0, each move's key and ticks, and
// the win's message expected. Replayed as brimvale-script replays it, the
// proof is what shows that a route wins.
#pragma once

#include <string>

#include "solver/level_choice.h"
#include "solver/search.h"

// The proof's text; `setPath` is the level set as its `file` line names it.
std::string proofText(const LevelChoice& level, const std::string& setPath, const SearchResult& solved,
                      int ticksPerMove);

// Writes the proof of a solved search to `scriptPath`, naming the level set
// from the script's folder. Throws std::runtime_error when it cannot be written.
void writeProof(const LevelChoice& level, const SearchResult& solved, int ticksPerMove,
                const std::string& scriptPath);

// Replays a proof through brimvale-script's runner (which enters the
// script's folder while it runs). Returns an empty text when every
// expectation held, else what the runner said.
std::string replayProof(const std::string& scriptPath);
