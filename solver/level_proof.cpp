// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "solver/level_proof.h"

#include "replay/recorder_view.h"

// Carries one level through a fixed chain: the saved proof is measured, the level searched, its
// route replayed, and only a route that won its replay is tried under seeds. A search without a
// win leaves at once, with replayFault and seeds as they started. The two functions after it only
// read the finished record, and shortcutWords leans on savedProofExcess to know that a saved proof
// is there.
LevelProof proveLevel(const LevelChoice& level, const SearchOptions& options, int seeds, const std::string& proofPath,
                      const std::string& savedProof)
{
    LevelProof proof;
    proof.level = level;
    if (!savedProof.empty()) proof.saved = savedProofLength(savedProof);
    proof.result = solveLevel(level, options);
    if (proof.result.outcome != SearchResult::Outcome::Solved) return proof;
    if (!proofPath.empty()) {
        writeProof(level, proof.result, proofPath);
        proof.replayFault = replayProof(proofPath);
    } else if (replayProofText(level, proof.result, "fill 0", &proof.replayFault) == 0) {
        proof.replayFault.clear();
    } else if (proof.replayFault.empty()) {
        // The test below takes an empty text for a win, so a failure without words is given some.
        proof.replayFault = "the replay failed";
    }
    if (!proof.replayFault.empty()) {
        proof.result.outcome = SearchResult::Outcome::GaveUp;
        return proof;
    }
    proof.seeds = trySeeds(level, proof.result, seeds);
    return proof;
}

int savedProofExcess(const LevelProof& proof)
{
    const SearchResult& r = proof.result;
    if (!proof.saved || r.outcome != SearchResult::Outcome::Solved || !r.shortest || r.route.empty() ||
        proof.saved->ticksPerMove != r.ticksPerMove)
        return -1;
    const int shortest = static_cast<int>(r.route.size());
    // 178 saved moves against 45 give 133 * 100 / 45 = 295. The division drops fractions: 201
    // against 200 gives 0, which is why shortcutWords compares the lengths as well.
    return (proof.saved->moves - shortest) * 100 / shortest;
}

Message shortcutWords(const LevelProof& proof)
{
    const SearchResult& r = proof.result;
    if (savedProofExcess(proof) < 0 || proof.saved->moves <= static_cast<int>(r.route.size())) return {};
    return {BRIMVALE_COUNTED("Solver", "shortcut: level %1 %2 wins in %n moves; its proof takes %3",
                           "shortcut: level %1 %2 wins in %n move; its proof takes %3"),
            static_cast<long long>(r.route.size()),
            {std::to_string(proof.level.number), quoted(proof.level.name), std::to_string(proof.saved->moves)}};
}
