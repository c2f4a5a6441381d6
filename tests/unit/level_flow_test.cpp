// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// delete_, death, winner and finalabout, called directly.
#include <gtest/gtest.h>

#include "play/board_ops.h"
#include "play/level_flow.h"
#include "test_game.h"

namespace {

// Runs the functions for deleting, dying, winning and finishing on a TestGame's state. The fixture
// writes a level set to a scratch folder and starts a game on it; a test then sets the state by
// hand, calls one function and reads back the state, the pictures and the log. Death and a win
// leave by exception, so those calls stand in EXPECT_THROW and the checks come after it.
constexpr int kCell = 7 * kSide + 7;

struct FlowTest : ::testing::Test {
    ScratchDir dir;
    TestGame t;

    // The levels are named by their number, so the window caption tells which one is loaded.
    void startOn(const std::string& fileName, int levels)
    {
        std::string text;
        for (int k = 1; k <= levels; ++k)
            text += TestLevel{"m", "Level " + std::to_string(k), {{kCell, "18"}, {kCell + 1, "99"}}, {{kCell, "44"}}}.record();
        t.start(dir.write(fileName, text));
    }
};

}  // namespace

TEST_F(FlowTest, DeleteOnAnEmptyCellRedrawsTheFloorAndKillsNobody)
{
    startOn("set.txt", 3);
    GameState& g = t.g();
    g.setObject(3, "00");
    g.setFloor(3, "44");
    // A picture unlike either layer, so that 44 afterwards proves a redraw.
    t.view.pictures[3] = 1;
    delete_(g, 3);
    EXPECT_EQ(g.board().lv1[3], Code("00"));
    EXPECT_EQ(t.view.pictures[3], 44);
    EXPECT_FALSE(g.dead);
    EXPECT_EQ(g.curlevel, 1);
}

TEST_F(FlowTest, DeletingTheCharacterInAnyFormIsItsDeath)
{
    for (const char* code : {"18", "99", "16"}) {
        TestGame game;
        t.log.clear();
        ScratchDir d;
        game.start(d.write("set.txt", TestLevel{"m", "One", {}, {}}.record() + TestLevel{"m", "Two", {}, {}}.record()));
        GameState& g = game.g();
        // On the second of two levels, a restart that fell back to level 1 would show.
        g.curlevel = 2;
        g.setObject(5, Code::fromText(code));
        g.guns = 3;
        // The new level is on the screen, and the event that killed is abandoned.
        EXPECT_THROW(delete_(g, 5), LevelReplaced) << code;
        EXPECT_TRUE(game.logged("message info \"Brimvale!\" \"Excuse me, but I believe you're dead...\"")) << code;
        EXPECT_TRUE(g.dead) << code;
        EXPECT_EQ(g.curlevel, 2) << code;  // the same level again
        EXPECT_EQ(g.guns, 0) << code;
        EXPECT_TRUE(g.frozen) << code;
    }
}

TEST_F(FlowTest, WinnerMovesOnThenEndsOnTheLastLevel)
{
    startOn("set.txt", 2);
    GameState& g = t.g();
    // Keys stay with the player on the next level, unlike the guns, which a death clears.
    g.keys = {1, 2, 3};
    EXPECT_THROW(winner(g), LevelReplaced);
    EXPECT_TRUE(t.logged("message plain \"Brimvale!\" \"You beat the level! Cool!\""));
    EXPECT_EQ(g.curlevel, 2);
    EXPECT_EQ(g.windows.caption, "Level 2");
    EXPECT_EQ(g.keys, (std::array<int, 3>{1, 2, 3}));
    // Level 2 is the last, so the same call now ends the game instead of loading a level.
    EXPECT_THROW(winner(g), GameEnded);
    const std::string path = (dir.path / "set.txt").string();
    EXPECT_TRUE(t.logged("message info \"You're the master of Brimvale!\" \"You are amazing! You have beaten all of "
                         "the levels in " +
                         path + "!!!!!\""));
    EXPECT_EQ(t.log.back(), "end");
    EXPECT_TRUE(g.ended);
}

TEST_F(FlowTest, FinalaboutOnlyForTheGamesOwnSet)
{
    // Another case, a longer beginning and a longer ending: the whole file name must match, letter
    // for letter.
    for (const char* name : {"brimvale.txt", "MyBrimvale.txt", "Brimvale.txt.bak"}) {
        TestGame game;
        game.start(dir.write(name, TestLevel{}.record()));
        finalabout(game.g());
        EXPECT_FALSE(game.g().windows.credits.shown) << name;
        EXPECT_TRUE(game.g().windows.enemyCounterOn) << name;
    }
    TestGame game;
    // The folder plays no part in the match.
    game.start(dir.write("own/Brimvale.txt", TestLevel{}.record()));
    finalabout(game.g());
    EXPECT_TRUE(game.logged("message info \"Finished!\" \"You have finished Brimvale! Wow!\""));
    EXPECT_FALSE(game.g().windows.enemyCounterOn);
    EXPECT_FALSE(game.g().windows.holdSwitchOn);
    EXPECT_FALSE(game.g().windows.form1Visible);
    EXPECT_TRUE(game.g().windows.credits.shown);
    EXPECT_TRUE(game.g().windows.credTimerOn);
    EXPECT_TRUE(game.logged("window Form1 hide"));
    EXPECT_TRUE(game.logged("window Credits show"));
}

TEST_F(FlowTest, BackslashPathsCountAsTheGamesOwnSet)
{
    TestGame game;
    game.start(dir.write("set.txt", TestLevel{}.record()));
    // Changed after the level is loaded: finalabout goes by the stored path, and no such file need
    // exist.
    game.g().levelfile = "C:\\Games\\Brimvale.txt";
    finalabout(game.g());
    EXPECT_TRUE(game.g().windows.credits.shown);
}
