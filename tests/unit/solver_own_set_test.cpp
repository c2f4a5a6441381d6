// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A few of the own set's smaller levels searched in full: each is won in no
// more moves than its hand-made proof takes, and the route found replays to
// the win as a proof of its own. (The whole set: bench/solver_bench.cpp.)
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "solver/proof_script.h"
#include "solver/search.h"
#include "test_game.h"

namespace {

// The moves of a proof: each key, and each world tick beyond the first after
// a key (a tick with no key before it is a wait).
std::size_t proofMoves(const std::string& path)
{
    std::ifstream in(path);
    std::size_t moves = 0;
    bool afterKey = false;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "key") {
            ++moves;
            afterKey = true;
        } else if (word == "tick") {
            std::size_t ticks = 1;
            words >> ticks;
            moves += ticks - (afterKey ? 1 : 0);
            afterKey = false;
        }
    }
    return moves;
}

class SolverOwnSet : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(SolverOwnSet, WinsInNoMoreMovesThanTheProofAndTheRouteReplays)
{
    char name[32];
    std::snprintf(name, sizeof name, "level_%02d.script", GetParam());
    const std::size_t handMade = proofMoves(std::string(BRIMVALE_LEVELSET_PROOFS) + "/" + name);
    ASSERT_GT(handMade, 0u);

    const LevelChoice level = chooseLevel(BRIMVALE_LEVELSET, std::to_string(GetParam()));
    SearchOptions options;
    options.threads = 2;
    const SearchResult r = solveLevel(level, options);
    ASSERT_EQ(r.outcome, SearchResult::Outcome::Solved);
    EXPECT_LE(r.route.size(), handMade);

    ScratchDir dir;
    const std::string proof = (dir.path / name).string();
    writeProof(level, r, proof);
    EXPECT_EQ(replayProof(proof), "");
}

INSTANTIATE_TEST_SUITE_P(SmallLevels, SolverOwnSet, ::testing::Values(1, 3, 5, 10, 12, 29, 31));
