// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "solver/seed_trials.h"

#include "solver/proof_script.h"

SeedTrials trySeeds(const LevelChoice& level, const SearchResult& solved, int seeds)
{
    SeedTrials trials;
    // With no draw decided a draw is an error: a route that replays so draws nothing.
    trials.draws = replayProofText(level, solved, "none") != 0;
    if (!trials.draws) return trials;
    trials.seeds = seeds;
    for (int seed = 1; seed <= seeds; ++seed)
        if (replayProofText(level, solved, "seed " + std::to_string(seed)) == 0) ++trials.wins;
    return trials;
}

Message seedWords(const SeedTrials& trials)
{
    if (!trials.draws || trials.seeds == 0) return {};
    return {BRIMVALE_COUNTED("Solver", "wins under %1 of %n random seeds", "wins under %1 of %n random seed"), trials.seeds,
            {std::to_string(trials.wins)}};
}
