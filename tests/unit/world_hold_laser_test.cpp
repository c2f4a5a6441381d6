// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A hold laser that comes back onto the character kills it and ends the
// hold-switch tick at once. Walking onto a laser's cell takes the key turn,
// so the character is put there by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_events.h"
#include "play/game_state.h"
#include "replay/recorder_view.h"
#include "replay/script_random.h"

namespace {

constexpr int cell(int row, int col) { return kSide * row + col; }

class HoldLaser : public ::testing::TestWithParam<const char*> {
protected:
    HoldLaser()
    {
        view.write = [this](const std::string& line) { log.push_back(line); };
        GameState& g = game.state();
        g.levelfile = "lasers.txt";
        g.numlevels = 1;
        StoredLevel& level = g.levelrows[1];
        level.name = "Lasers";
        level.layer[0].fill("21");
        level.layer[1].fill("00");
        level.layer[0][cell(0, 0)] = "25";  // red hold switch, free
        level.layer[1][cell(3, 3)] = "35";  // red hold laser
        level.layer[1][cell(6, 6)] = "36";  // blue hold laser, no blue switch
        level.layer[0][cell(9, 9)] = "41";  // falling floor under a crate
        level.layer[1][cell(9, 9)] = "31";
        game.start();
    }

    RecorderView view;
    ScriptRandom random;
    Game game{view, random};
    std::vector<std::string> log;
};

TEST_P(HoldLaser, ReturningLaserKillsTheCharacterAndEndsTheTick)
{
    GameState& g = game.state();
    g.setObject(cell(3, 3), Code::fromText(GetParam()));
    log.clear();

    game.holdTick();

    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "message info \"Brimvale!\" \"Excuse me, but I believe you're dead...\"");
    // The restarted level, untouched by the rest of the tick: the blue laser
    // is still there and the crate has not fallen.
    EXPECT_EQ(g.board().lv1[cell(3, 3)], Code("35"));
    EXPECT_EQ(g.board().lv1[cell(6, 6)], Code("36"));
    EXPECT_EQ(g.board().lv0[cell(9, 9)], Code("41"));
    EXPECT_EQ(g.board().lv1[cell(9, 9)], Code("31"));
}

INSTANTIATE_TEST_SUITE_P(EveryFormOfTheCharacter, HoldLaser, ::testing::Values("18", "99", "16"));

}  // namespace
