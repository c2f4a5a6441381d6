// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// movetiny: bookkeeping of a move and the effects of the landing floor.
#include <gtest/gtest.h>

#include "play/object_step.h"
#include "test_game.h"

namespace {

// Cells are numbered row by row, 15 to a row, so at(3, 4) is 3 * 15 + 4 = 49. The column isn't
// range-checked: at(3, 15) would give the same number as at(4, 0).
int at(int row, int col) { return row * kSide + col; }

// Each test gets a new fixture, so boards and flags don't carry over from one test to the next.
// `g` points at the state inside `t` and is set only once SetUp has started the game.
struct ObjectStepTest : ::testing::Test {
    ScratchDir dir;
    TestGame t;
    GameState* g = nullptr;

    void SetUp() override
    {
        t.start(dir.write("set.txt", TestLevel{}.record() + TestLevel{"m", "Two", {}, {}}.record()));
        g = &t.g();
    }
    // Sets both layers of a cell, so nothing the loaded level had there can affect the move under
    // test.
    void put(int cell, const char* floor, const char* object)
    {
        g->setFloor(cell, Code::fromText(floor));
        g->setObject(cell, Code::fromText(object));
    }
};

}  // namespace

TEST_F(ObjectStepTest, MovesTheCodeAndFlagsTheLandingCell)
{
    put(at(3, 3), "44", "31");
    put(at(3, 4), "21", "00");
    // Cleared after the setup so that a flag found set below can only come from this one call.
    g->moved.fill(false);
    g->tickmoved.fill(false);
    movetiny(*g, at(3, 3), +1, "31");
    EXPECT_EQ(g->board().lv1[at(3, 3)], Code("00"));
    EXPECT_EQ(g->board().lv1[at(3, 4)], Code("31"));
    // With the object gone the cell shows its floor, 44; the landing cell shows the object, 31,
    // over its floor 21.
    EXPECT_EQ(t.view.pictures[at(3, 3)], 44);
    EXPECT_EQ(t.view.pictures[at(3, 4)], 31);
    EXPECT_TRUE(g->moved[at(3, 4)]);
    EXPECT_TRUE(g->tickmoved[at(3, 4)]);
    EXPECT_FALSE(g->moved[at(3, 3)]);
}

TEST_F(ObjectStepTest, SwitchesRemoveTheirColourOfLaserForAnyObject)
{
    // Three lasers of different codes stand away from the move. Landing on switch 22 must clear 32
    // alone and leave 33 and 35.
    put(at(1, 1), "21", "32");
    put(at(2, 2), "21", "33");
    put(at(3, 3), "21", "35");
    put(at(5, 5), "22", "00");
    put(at(5, 4), "21", "09");
    movetiny(*g, at(5, 4), +1, "09");
    EXPECT_EQ(g->board().lv1[at(1, 1)], Code("00"));
    EXPECT_EQ(g->board().lv1[at(2, 2)], Code("33"));
    EXPECT_EQ(g->board().lv1[at(3, 3)], Code("35"));
    EXPECT_EQ(t.view.pictures[at(1, 1)], 21);
}

TEST_F(ObjectStepTest, FakeFloorKillsOnlyTheCharacter)
{
    put(at(4, 5), "43", "00");
    put(at(4, 4), "21", "09");
    movetiny(*g, at(4, 4), +1, "09");
    EXPECT_FALSE(g->dead);
    EXPECT_EQ(g->board().lv1[at(4, 5)], Code("09"));

    put(at(6, 5), "43", "00");
    put(at(6, 4), "21", "18");
    // The character's death leaves movetiny by exception, after the level has been loaded again.
    // The checks below therefore read the new board through the same `g`, while `dead` is still
    // set.
    EXPECT_THROW(movetiny(*g, at(6, 4), +1, "18"), LevelReplaced);
    EXPECT_TRUE(g->dead);
    EXPECT_TRUE(t.logged("message info \"Brimvale!\" \"Excuse me, but I believe you're dead...\""));
    // The level was reloaded: the fake floor's cell holds what the level gives.
    EXPECT_EQ(g->board().lv1[at(6, 5)], Code("00"));
}

TEST_F(ObjectStepTest, IceSlidesUntilGroundOrAnObstacle)
{
    // Crate pushed right onto three ice cells followed by grass.
    put(at(2, 1), "21", "31");
    // Ice fills columns 2 to 4, so a single call must carry the crate from column 1 to the grass
    // at column 5.
    for (int c = 2; c <= 4; ++c) put(at(2, c), "44", "00");
    movetiny(*g, at(2, 1), +1, "31");
    EXPECT_EQ(g->board().lv1[at(2, 5)], Code("31"));
    // The cells slid over are flagged too, not just the one where the crate rests.
    for (int c = 2; c <= 5; ++c) EXPECT_TRUE(g->moved[at(2, c)]) << c;

    // With a wall after the last ice cell it stops on that ice cell.
    put(at(8, 1), "21", "31");
    for (int c = 2; c <= 4; ++c) put(at(8, c), "44", "00");
    put(at(8, 5), "21", "11");
    movetiny(*g, at(8, 1), +1, "31");
    EXPECT_EQ(g->board().lv1[at(8, 4)], Code("31"));
}

// Slides of an object from `from` by `plus` over the cells laid out in
// `cells`: where it comes to rest, and a cell it must not reach.
TEST_F(ObjectStepTest, SlidesStopWhereTheyMust)
{
    struct Cell {
        int cell;
        const char* floor;
        const char* object;
    };
    struct Slide {
        const char* what;
        int from;
        const char* obj;
        // Added to the cell number for each step: +1 is right, -1 left, +kSide down, and +14 down
        // and left.
        int plus;
        std::vector<Cell> cells;
        int rest;
        int untouched;  // -1: none
    };
    // The edge cases need more than a check of the cell number. From at(3, 14) = 59, +1 gives 60,
    // which is at(4, 0), a real and empty cell. The diagonal runs 137, 151, 165, and another +14
    // would give 179, at the far right of row 11.
    const Slide slides[] = {
        {"a seeker stops before anti-enemy floor", at(10, 1), "10", +1, {{at(10, 2), "44", "00"}, {at(10, 3), "47", "00"}},
         at(10, 2), at(10, 3)},
        {"other enemies slide onto it", at(11, 1), "09", +1, {{at(11, 2), "44", "00"}, {at(11, 3), "47", "00"}},
         at(11, 3), -1},
        {"no wrap at the right edge", at(3, 13), "31", +1, {{at(3, 14), "44", "00"}, {at(4, 0), "21", "00"}},
         at(3, 14), at(4, 0)},
        {"no wrap at the left edge", at(6, 1), "31", -1, {{at(6, 0), "44", "00"}, {at(5, 14), "21", "00"}},
         at(6, 0), at(5, 14)},
        {"the cell below row 14 holds no code", at(13, 7), "31", +kSide, {{at(14, 7), "44", "00"}}, at(14, 7), -1},
        {"a diagonal slide stops at the left edge", at(9, 2), "09", +14,
         {{at(10, 1), "44", "00"}, {at(11, 0), "44", "00"}}, at(11, 0), -1},
        {"the character slides onto a mine unharmed", at(12, 1), "18", +1,
         {{at(12, 2), "44", "00"}, {at(12, 3), "69", "00"}}, at(12, 3), -1},
        {"the character stops before an item", at(0, 1), "18", +1, {{at(0, 2), "44", "00"}, {at(0, 3), "21", "85"}},
         at(0, 2), -1},
    };
    // The cases stand on rows of their own; each lays out every cell it uses.
    for (const Slide& slide : slides) {
        put(slide.from, "21", slide.obj);
        for (const Cell& c : slide.cells) put(c.cell, c.floor, c.object);
        // Read after the cells are laid out and before the move, so it holds what the slide must
        // leave alone. With -1 there is no cell to read, and the default Code is never compared.
        const Code beyond = slide.untouched >= 0 ? g->board().lv1[slide.untouched] : Code();
        movetiny(*g, slide.from, slide.plus, Code::fromText(slide.obj));
        EXPECT_TRUE(g->board().lv1[slide.rest] == Code::fromText(slide.obj)) << slide.what;
        if (slide.untouched >= 0) {
            EXPECT_TRUE(g->board().lv1[slide.untouched] == beyond) << slide.what;
        }
        EXPECT_FALSE(g->dead) << slide.what;
    }
}
