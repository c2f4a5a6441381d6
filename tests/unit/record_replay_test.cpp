// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The session recorder against the script runner: random streams of events
// (keys, ticks, menu commands, the help's buttons, boxes opened inside boxes
// with ticks inside them), recorded through the game's seams and replayed by
// brimvale-script, end on the same board.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "replay/script_language.h"
#include "replay/script_runner.h"
#include "tests/fuzz/game_driver.h"

namespace {

std::string boardOf(const GameState& g)
{
    std::string out = stateLine(g, 0);
    for (int row = 0; row < kSide; ++row) out += "\n" + rowText(g, row, 0) + " " + rowText(g, row, 1);
    return out;
}

}  // namespace

TEST(RecordReplay, FuzzedStreamsReplayToTheSameBoard)
{
    const std::filesystem::path root = BRIMVALE_SOURCE_DIR;
    const std::string sets[] = {
        (root / "assets/levels/Brimvale.txt").string(),
        (root / "tests/scripts/enemies/random_enemy.txt").string(),
        (root / "tests/scripts/world/tick_inside_box.txt").string(),
        (root / "tests/scripts/levels/sets/flow.txt").string(),
    };
    int deeperBoxes = 0;
    for (const std::string& set : sets) {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            Recording recording;
            long played = 0;
            ASSERT_EQ(soakLevelSet(set, seed, 600, played, &recording), "") << set << " seed " << seed;
            const std::string script = recording.script.str();
            std::istringstream in(script);
            std::ostringstream transcript;
            std::ostringstream errors;
            ScriptRunner runner("recording", transcript, errors);
            ASSERT_EQ(runner.run(in), 0) << set << " seed " << seed << "\n" << errors.str() << "\n" << script;
            EXPECT_EQ(boardOf(runner.game().state()), recording.board) << set << " seed " << seed;
            if (script.find("during-box during-box") != std::string::npos) ++deeperBoxes;
        }
    }
    // Some streams ran events in a box inside a box, or in a second box of one event.
    EXPECT_GT(deeperBoxes, 0);
}
