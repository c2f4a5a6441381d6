// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A soak of the whole game: every level set the tests know, played with
// thousands of random events and draws, checking after every event what
// must always hold.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/fuzz/game_driver.h"

namespace {

std::vector<std::string> levelSets()
{
    const std::filesystem::path root = BRIMVALE_SOURCE_DIR;
    std::vector<std::string> sets = {(root / "assets/levels/Brimvale.txt").string()};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "tests/scripts"))
        if (entry.path().extension() == ".txt") sets.push_back(entry.path().string());
    return sets;
}

}  // namespace

TEST(Soak, EveryLevelSetSurvivesRandomPlay)
{
    for (const std::string& set : levelSets()) {
        long played = 0;
        // Sets that cannot be played end at once; the seed bound stops those.
        for (std::uint64_t seed = 1; played < 20000 && seed <= 200; ++seed) {
            long events = 0;
            const std::string problem = soakLevelSet(set, seed, 4000, events);
            ASSERT_EQ(problem, "") << set << " seed " << seed;
            // A game that ends early (Exit, a cancelled dialog) counts only
            // the events it played; the next seed plays on.
            played += events;
        }
    }
}
