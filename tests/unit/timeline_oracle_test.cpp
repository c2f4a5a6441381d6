// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The timeline's determinism oracle over thousands of random streams on the
// level sets the tests know: moves taken back and redone anywhere, through
// deaths, restarts and new levels, and the end state always that of the
// direct run without the events taken back.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/fuzz/timeline_oracle.h"

TEST(TimelineOracle, TakingMovesBackEndsWhereTheDirectRunEnds)
{
    const std::filesystem::path root = BRIMVALE_SOURCE_DIR;
    const std::string sets[] = {
        (root / "assets/levels/Brimvale.txt").string(),
        (root / "tests/scripts/timeline/timeline.txt").string(),
        (root / "tests/scripts/enemies/random_enemy.txt").string(),
        (root / "tests/scripts/world/tick_inside_box.txt").string(),
        (root / "tests/scripts/levels/sets/flow.txt").string(),
        (root / "bench/busy-level.txt").string(),
        // Enemies that wander onto falling floor, which gives way under them.
        (root / "tests/scripts/timeline/crumble.txt").string(),
    };
    for (const std::string& set : sets)
        for (std::uint64_t seed = 1; seed <= 600; ++seed) {
            ByteSource bytes(seed);
            ASSERT_EQ(checkTimeline(set, bytes, 320), "") << set << " seed " << seed;
        }
}
