// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The informed search against breadth-first on random small rooms of crates,
// hold switches and their lasers, walls, ice, arrows, pipes, keys and doors:
// wherever breadth-first finishes, both say the same, and a win is as long
// by either. A lower bound that overshoots shows here as a longer win, or as
// "no solution" where there is one.
#include <gtest/gtest.h>

#include <random>

#include "solver/search.h"
#include "cell_level.h"
#include "test_game.h"

namespace {

// A room of rows 4..9, columns 3..10 inside walls, filled at random.
std::vector<CellCode> randomRoom(std::mt19937& random)
{
    std::vector<CellCode> cells;
    for (int r = 3; r <= 10; ++r)
        for (int c = 2; c <= 11; ++c)
            if (r == 3 || r == 10 || c == 2 || c == 11) cells.push_back({at(r, c), "21", "11"});
    struct Tile {
        const char* floor;
        const char* object;
        int weight;
    };
    static const Tile kTiles[] = {
        {"21", "00", 60}, {"21", "11", 12}, {"21", "31", 9}, {"25", "00", 5}, {"26", "00", 2}, {"44", "00", 3},
        {"42", "00", 2},  {"21", "92", 1},  {"21", "95", 1}, {"59", "00", 1}, {"62", "00", 1}, {"67", "00", 1},
        {"21", "48", 1},  {"21", "49", 1},  {"43", "00", 1}, {"41", "00", 1}, {"22", "00", 1}, {"21", "32", 1},
        {"21", "35", 2},  {"21", "36", 1},
    };
    std::vector<int> weights;
    for (const Tile& t : kTiles) weights.push_back(t.weight);
    std::discrete_distribution<int> pick(weights.begin(), weights.end());
    std::uniform_int_distribution<int> row(4, 9), col(3, 10);
    for (int r = 4; r <= 9; ++r)
        for (int c = 3; c <= 10; ++c) {
            const Tile& t = kTiles[pick(random)];
            cells.push_back({at(r, c), t.floor, t.object});
        }
    const int start = at(row(random), col(random));
    int exit = at(row(random), col(random));
    while (exit == start) exit = at(row(random), col(random));
    cells.push_back({start, "21", "16"});
    cells.push_back({exit, "21", "17"});
    // Most exits behind red hold lasers: a crate puzzle's gate.
    if (random() % 3 != 0)
        for (const int step : {-1, +1, -kSide, +kSide})
            if (exit + step != start) cells.push_back({exit + step, "21", "35"});
    return cells;
}

}  // namespace

TEST(SolverDifferential, TheInformedSearchFindsWhatBreadthFirstFinds)
{
    std::mt19937 random(20261231);
    int compared = 0;
    int solved = 0;
    for (int round = 0; round < 160; ++round) {
        const std::vector<CellCode> cells = randomRoom(random);
        const int ticks = round % 4 == 0 ? 3 : 1;
        ScratchDir dir;
        const LevelChoice level = chooseLevel(dir.write("room.txt", cellLevel("", "Room", cells).record()), "1");
        SearchOptions o;
        o.threads = 1;
        o.ticksPerMove = ticks;
        o.maxStates = 60000;
        o.method = SearchMethod::BreadthFirst;
        const SearchResult blind = solveLevel(level, o);
        if (blind.outcome == SearchResult::Outcome::GaveUp) continue;
        o.method = SearchMethod::Informed;
        o.maxStates = 0;
        const SearchResult informed = solveLevel(level, o);
        SCOPED_TRACE("round " + std::to_string(round) + ": " + cellLevel("", "Room", cells).record());
        ASSERT_EQ(informed.outcome, blind.outcome);
        ASSERT_EQ(informed.route.size(), blind.route.size());
        EXPECT_LE(informed.states, blind.states);
        ++compared;
        if (blind.outcome == SearchResult::Outcome::Solved) ++solved;
    }
    // The rooms are a mix of won and unwinnable ones that breadth-first can finish.
    EXPECT_GE(compared, 100);
    EXPECT_GE(solved, 30);
    EXPECT_GE(compared - solved, 30);
}
