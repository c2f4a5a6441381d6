// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The trucks' look-ahead and turn tables, pinned cell by cell.
#include <gtest/gtest.h>

#include <string>

#include "enemies/trucks.h"
#include "play/game_state.h"
#include "replay/recorder_view.h"
#include "replay/script_random.h"

namespace {

// Checks how trucks turn and what stops them, one cell at a time. The fixture fills the board with
// grass and no objects, so a result depends only on what a test places. truckturn rewrites the
// truck's code in its cell along with the picture shown there, while trucktest takes a row, a
// column and an index offset and answers 1 for blocked, 0 for open.
class Trucks : public ::testing::Test {
protected:
    Trucks()
    {
        for (int c = 0; c < kGridCells; ++c) {
            g.setFloor(c, "21");
            g.setObject(c, "00");
        }
    }
    static int cell(int row, int col) { return kSide * row + col; }

    RecorderView view;
    ScriptRandom random;
    GameState g{view, random};
};

TEST_F(Trucks, TurnTableTowardAndAwayFromTheWallSide)
{
    struct Case {
        const char* code;
        const char* toWall;
        const char* fromWall;
    };
    // Each column walks two closed rings of four, and fromWall undoes toWall: 71 goes to 74, and
    // 74 goes back to 71.
    const Case cases[] = {
        {"71", "74", "73"}, {"72", "73", "74"}, {"73", "71", "72"}, {"74", "72", "71"},
        {"75", "77", "78"}, {"76", "78", "77"}, {"77", "76", "75"}, {"78", "75", "76"},
    };
    const int a = cell(7, 7);
    for (const Case& c : cases) {
        g.setObject(a, Code::fromText(c.code));
        truckturn(g, 1, a);
        EXPECT_EQ(g.board().lv1[a].text(), c.toWall) << c.code;
        EXPECT_EQ(view.pictures[a], Code::fromText(c.toWall).value()) << c.code;

        // Any turn other than 1 turns away from the wall side.
        for (const int turn : {-1, 0, 2}) {
            // The truck is put back before each call, since the last turn replaced its code.
            g.setObject(a, Code::fromText(c.code));
            truckturn(g, turn, a);
            EXPECT_EQ(g.board().lv1[a].text(), c.fromWall) << c.code << " turn " << turn;
        }
    }
}

TEST_F(Trucks, TurnLeavesEverythingButTrucksAlone)
{
    const int a = cell(3, 3);
    for (const char* code : {"00", "18", "70", "79", "7x", "7"}) {
        g.setObject(a, Code::fromText(code));
        // No code has the value -1, so finding it still there shows that truckturn drew nothing.
        view.pictures[a] = -1;
        truckturn(g, 1, a);
        EXPECT_EQ(g.board().lv1[a].text(), code);
        EXPECT_EQ(view.pictures[a], -1) << code;
    }
}

TEST_F(Trucks, LookAheadTreatsTheEdgeAsAWall)
{
    // Straight and diagonal offsets from each edge and corner.
    EXPECT_EQ(trucktest(g, 0, 7, -15), 1);
    EXPECT_EQ(trucktest(g, 14, 7, +15), 1);
    // Cell 105 less 1 is 104, the end of the row above and open grass, so the edge has to be
    // judged by column and not by index range alone.
    EXPECT_EQ(trucktest(g, 7, 0, -1), 1);
    EXPECT_EQ(trucktest(g, 7, 14, +1), 1);
    EXPECT_EQ(trucktest(g, 0, 7, -14), 1);
    // Here too the index stays on the board: 119 less 14 is 105, the far end of the same row.
    EXPECT_EQ(trucktest(g, 7, 14, -14), 1);
    EXPECT_EQ(trucktest(g, 7, 0, +14), 1);
    EXPECT_EQ(trucktest(g, 14, 7, +16), 1);
    EXPECT_EQ(trucktest(g, 7, 0, -16), 1);
    EXPECT_EQ(trucktest(g, 14, 14, +16), 1);
    // The same offsets inside the board, over empty grass, are open.
    for (const int var : {+1, -1, +15, -15, +14, -14, +16, -16}) EXPECT_EQ(trucktest(g, 7, 7, var), 0) << var;
}

TEST_F(Trucks, LookAheadOpenOnlyForNothingAndTheCharacter)
{
    const int t = cell(7, 8);
    struct Case {
        const char* object;
        int blocked;
    };
    // Of the character's forms, 18 and 99 leave the way open but 16 blocks it.
    const Case cases[] = {
        {"00", 0}, {"18", 0}, {"99", 0}, {"16", 1}, {"11", 1}, {"09", 1}, {"71", 1}, {"98", 1}, {"31", 1},
    };
    for (const Case& c : cases) {
        g.setObject(t, Code::fromText(c.object));
        EXPECT_EQ(trucktest(g, 7, 7, +1), c.blocked) << c.object;
    }
    // Anti-enemy floor blocks, even under the character; mines and sticky
    // floor do not.
    g.setObject(t, "18");
    g.setFloor(t, "47");
    EXPECT_EQ(trucktest(g, 7, 7, +1), 1);
    g.setObject(t, "00");
    for (const char* floor : {"69", "70", "42", "44"}) {
        g.setFloor(t, Code::fromText(floor));
        EXPECT_EQ(trucktest(g, 7, 7, +1), 0) << floor;
    }
}

}  // namespace
