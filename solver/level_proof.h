// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// One level proven as brimvale-solve and the editor prove it: searched, its
// route replayed as a proof (and written where asked), tried under random
// seeds, and set beside a proof saved before.
#pragma once

#include <optional>
#include <string>

#include "solver/proof_script.h"
#include "solver/search.h"
#include "solver/seed_trials.h"

struct LevelProof {
    LevelChoice level;
    SearchResult result;
    // What the runner said when the route's proof did not win: a fault of
    // the solver. The result then stands as given up.
    std::string replayFault;
    SeedTrials seeds;
    std::optional<ProofLength> saved;  // the proof at `savedProof`, when there is one
};

// Searches `level`, replays its route as a proof (written to `proofPath`
// when that is not empty) and tries it under `seeds` seeds. Throws
// BadLevelInput as solveLevel does.
LevelProof proveLevel(const LevelChoice& level, const SearchOptions& options, int seeds,
                      const std::string& proofPath = {}, const std::string& savedProof = {});

// A saved proof at the search's pace that is longer than a shortest win:
// "shortcut: level 22 "Truck Stop" wins in 45 moves; its proof takes 178",
// or empty.
Message shortcutWords(const LevelProof& proof);

// How much longer than a shortest win the saved proof is, in percent, when
// it is at the search's pace; -1 when there is nothing to compare.
int savedProofExcess(const LevelProof& proof);
// A saved proof that much longer lets the level be won without its idea:
// the editor makes it a finding.
inline constexpr int kLongProofPercent = 20;
