// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The lower bound's tables of a few crates with the character, on crate
// puzzles drawn by hand: with no more crates on the board than a table
// holds, its count is the shortest win itself; and it knows two crates that
// can never both reach their switches, where a count of pushes does not.
#include <gtest/gtest.h>

#include "solver/live_game.h"
#include "solver/lower_bound.h"
#include "solver/search.h"
#include "cell_level.h"
#include "test_game.h"

namespace {

SearchOptions breadthFirst()
{
    SearchOptions o;
    o.ticksPerMove = 1;
    o.threads = 1;
    o.method = SearchMethod::BreadthFirst;
    return o;
}

}  // namespace

TEST(SolverLowerBound, TheCrateTablesCountTheShortestWinWhereTheyHoldEveryCrate)
{
    struct Row {
        const char* what;
        Cells cells;
        bool three;  // with the table of three crates (LowerBound::deepen)
        int moves;   // the shortest win
    };
    const std::vector<Row> rows = {
        // Two moves to get behind the crate, two pushes, six steps round it, one into the exit.
        {"one crate", laserRoom() + Cells{{at(6, 1), "21", "16"}, {at(7, 3), "21", "31"}, {at(7, 5), "25", "00"}},
         false, 11},
        // Each crate two pushes, four steps between them, five to the laser, one on.
        {"two crates",
         laserRoom() + Cells{{at(7, 1), "21", "16"}, {at(6, 3), "21", "31"}, {at(8, 3), "21", "31"},
                             {at(6, 5), "25", "00"}, {at(8, 5), "25", "00"}},
         false, 16},
        // Three crates in a column, three switches at the room's far end
        // (22 moves, by breadth-first below).
        {"three crates",
         laserRoom() + Cells{{at(7, 1), "21", "16"}, {at(6, 3), "21", "31"}, {at(7, 3), "21", "31"},
                             {at(8, 3), "21", "31"}, {at(6, 5), "25", "00"}, {at(6, 6), "25", "00"},
                             {at(8, 6), "25", "00"}},
         true, 22},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ScratchDir dir;
        const LevelChoice level = chooseLevel(dir.write("puzzle.txt", cellLevel("", "Puzzle", row.cells).record()), "1");
        const SearchResult blind = solveLevel(level, breadthFirst());
        ASSERT_EQ(blind.outcome, SearchResult::Outcome::Solved);
        EXPECT_EQ(blind.route.size(), static_cast<std::size_t>(row.moves));
        LiveGame game(level, 1);
        LowerBound bound(game.state().board());
        if (row.three) {
            // Two at a time count less, and no more than the win takes.
            EXPECT_LT(bound.estimate(game.state().board()), row.moves);
            bound.deepen();
        }
        EXPECT_EQ(bound.estimate(game.state().board()), row.moves);
    }
}

TEST(SolverLowerBound, TheCrateTablesKnowCratesThatCanNeverPassEachOther)
{
    // A corridor: the two switches at its closed end, two crates with a gap
    // between them, the character beyond. Pushed on, the far crate comes up
    // against the near one, and two crates in a row never move; the
    // character never gets between them. Each crate alone could reach a
    // switch, and neither is stuck yet.
    const Cells corridor = ring(6, 0, 8, 9) + Cells{{at(7, 1), "25", "00"}, {at(7, 2), "25", "00"},
                                                     {at(7, 3), "21", "31"}, {at(7, 5), "21", "31"},
                                                     {at(7, 8), "21", "16"}, {at(6, 7), "21", "35"},
                                                     {at(5, 7), "21", "17"}, {at(5, 6), "21", "11"},
                                                     {at(5, 8), "21", "11"}, {at(4, 7), "21", "11"}};
    ScratchDir dir;
    const LevelChoice level = chooseLevel(dir.write("corridor.txt", cellLevel("", "Corridor", corridor).record()), "1");
    EXPECT_EQ(solveLevel(level, breadthFirst()).outcome, SearchResult::Outcome::NoSolution);
    LiveGame game(level, 1);
    EXPECT_EQ(LowerBound(game.state().board()).estimate(game.state().board()), LowerBound::kNever);
    SearchOptions informed = breadthFirst();
    informed.method = SearchMethod::Informed;
    const SearchResult r = solveLevel(level, informed);
    EXPECT_EQ(r.outcome, SearchResult::Outcome::NoSolution);
    EXPECT_EQ(r.states, 1u);
}
