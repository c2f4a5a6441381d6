// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A route played move by move for the designer: the board and the
// character's cell at each step, the path drawn from them, and a route that
// leaves the level before its last move.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "editor/level_set_writer.h"
#include "editor/new_level.h"
#include "editor/route_steps.h"
#include "levels/tiles.h"
#include "tests/support/scratch_dir.h"

namespace {

constexpr int kStart = kNewLevelStart;

// One new level whose exit is three steps right of its start, in a file
// of its own that goes with it.
struct NearExit {
    ScratchDir dir;
    LevelChoice level;

    NearExit()
    {
        StoredLevel draft = newLevel("Near");
        codesOf(draft, Layer::Object)[kNewLevelExit] = tile::None;
        codesOf(draft, Layer::Object)[kStart + 3] = tile::Exit;
        level = chooseLevel(dir.write("near.txt", writeLevelSet({{draft}, {}}).bytes), "1");
    }
};

}  // namespace

TEST(RouteSteps, EachStepIsTheBoardAfterAMoveButTheWinningOne)
{
    const auto steps = routeSteps(NearExit().level, {Move::Right, Move::Wait, Move::Right, Move::Right}, 1);
    ASSERT_EQ(steps.size(), 4u);
    const int expected[] = {kStart, kStart + 1, kStart + 1, kStart + 2};
    for (std::size_t k = 0; k < steps.size(); ++k) EXPECT_EQ(steps[k].character, expected[k]) << "step " << k;
    EXPECT_EQ(steps[0].layers[1][kStart], tile::Start);
    EXPECT_EQ(steps[3].layers[1][kStart], tile::None);
    EXPECT_TRUE(isCharacter(steps[3].layers[1][kStart + 2]));
    EXPECT_EQ(steps[3].layers[1][kStart + 3], tile::Exit);

    // The path names each cell once in a row, up to the step asked for.
    EXPECT_EQ(characterPath(steps, 3), (std::vector<int>{kStart, kStart + 1, kStart + 2}));
    EXPECT_EQ(characterPath(steps, 2), (std::vector<int>{kStart, kStart + 1}));
    EXPECT_EQ(characterPath(steps, 0), (std::vector<int>{kStart}));
}

TEST(RouteSteps, ARouteThatWinsBeforeItsEndIsRefused)
{
    EXPECT_THROW(routeSteps(NearExit().level, {Move::Right, Move::Right, Move::Right, Move::Left}, 1), std::runtime_error);
}
