// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The informed search against breadth-first on random small rooms of crates,
// hold switches and their lasers, walls, ice, arrows, pipes, keys and doors,
// and on small crate puzzles (a switch for every crate, now and then two
// characters): wherever breadth-first finishes, both say the same, and a win
// is as long by either. A lower bound that overshoots shows here as a longer
// win, or as "no solution" where there is one; and along each of
// breadth-first's wins the bound, its largest tables too, never counts more
// moves than are left.
#include <gtest/gtest.h>

#include <random>

#include "solver/live_game.h"
#include "solver/lower_bound.h"
#include "solver/search.h"
#include "cell_level.h"
#include "test_game.h"

namespace {

// Plays `route` from the level's start, checking the bound before each move.
void expectBoundWithinRoute(const LevelChoice& level, int ticks, const std::vector<Move>& route)
{
    LiveGame game(level, ticks);
    const LowerBound bound(game.state().board());
    LowerBound deeper(game.state().board());
    deeper.deepen();
    for (std::size_t k = 0; k < route.size(); ++k) {
        const int left = static_cast<int>(route.size() - k);
        ASSERT_LE(bound.estimate(game.state().board()), left) << "after " << k << " moves";
        ASSERT_LE(deeper.estimate(game.state().board()), left) << "after " << k << " moves, three crates at a time";
        if (game.press(route[k]) == LiveGame::Outcome::Playing) game.tick();
    }
}

struct Compared {
    int rooms = 0;
    int solved = 0;
};

// Breadth-first, where it finishes within `most` positions, against the
// informed search on the room; false where breadth-first gave up.
bool compare(const std::vector<CellCode>& cells, int ticks, std::uint64_t most, Compared& seen)
{
    ScratchDir dir;
    const LevelChoice level = chooseLevel(dir.write("room.txt", cellLevel("", "Room", cells).record()), "1");
    SearchOptions o;
    o.threads = 1;
    o.ticksPerMove = ticks;
    o.maxStates = most;
    o.method = SearchMethod::BreadthFirst;
    const SearchResult blind = solveLevel(level, o);
    if (blind.outcome == SearchResult::Outcome::GaveUp) return false;
    o.method = SearchMethod::Informed;
    o.maxStates = 0;
    const SearchResult informed = solveLevel(level, o);
    SCOPED_TRACE(cellLevel("", "Room", cells).record());
    EXPECT_EQ(informed.outcome, blind.outcome);
    EXPECT_EQ(informed.route.size(), blind.route.size());
    EXPECT_LE(informed.states, blind.states);
    ++seen.rooms;
    if (blind.outcome == SearchResult::Outcome::Solved) {
        ++seen.solved;
        expectBoundWithinRoute(level, ticks, blind.route);
    }
    return true;
}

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

// A crate puzzle in a room of rows 5..8, columns 3..7: one to three crates
// and as many red hold switches (now and then one switch more, which no
// crate can spare), a few walls, and the exit behind a red hold laser in the
// right wall; in a quarter of the rooms a second character, who steps at
// every key as the first does.
std::vector<CellCode> cratePuzzle(std::mt19937& random, bool& twoCharacters)
{
    std::vector<CellCode> cells;
    for (int r = 4; r <= 9; ++r)
        for (int c = 2; c <= 8; ++c)
            if (r == 4 || r == 9 || c == 2 || c == 8) cells.push_back({at(r, c), "21", "11"});
    const int gate = 5 + static_cast<int>(random() % 4);
    cells.push_back({at(gate, 8), "21", "35"});
    cells.push_back({at(gate, 9), "21", "17"});
    for (const int cell : {at(gate - 1, 9), at(gate + 1, 9), at(gate, 10)}) cells.push_back({cell, "21", "11"});
    // The crates off the walls, mostly; the rest anywhere.
    std::vector<int> inner, free;
    for (int r = 5; r <= 8; ++r)
        for (int c = 3; c <= 7; ++c) (r > 5 && r < 8 && c > 3 && c < 7 ? inner : free).push_back(at(r, c));
    std::shuffle(inner.begin(), inner.end(), random);
    twoCharacters = random() % 4 == 0;
    // Two characters with three crates have too many positions for breadth-first.
    const int crates = 1 + static_cast<int>(random() % (twoCharacters ? 2 : 3));
    for (int k = 0; k < crates; ++k) cells.push_back({inner[static_cast<std::size_t>(k)], "21", "31"});
    free.insert(free.end(), inner.begin() + crates, inner.end());
    std::shuffle(free.begin(), free.end(), random);
    const int switches = crates + (random() % 8 == 0 ? 1 : 0);
    const int walls = static_cast<int>(random() % 4);
    std::size_t next = 0;
    // Now and then the first switch under a crate: a crate already home.
    const bool home = random() % 4 == 0;
    for (int k = 0; k < switches; ++k)
        cells.push_back(k == 0 && home ? CellCode{inner[0], "25", "31"} : CellCode{free[next++], "25", "00"});
    for (int k = 0; k < walls; ++k) cells.push_back({free[next++], "21", "11"});
    cells.push_back({free[next++], "21", "16"});
    if (twoCharacters) cells.push_back({free[next++], "21", "18"});
    return cells;
}

}  // namespace

TEST(SolverDifferential, TheInformedSearchFindsWhatBreadthFirstFinds)
{
    std::mt19937 random(20261231);
    Compared seen;
    for (int round = 0; round < 160; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        compare(randomRoom(random), round % 4 == 0 ? 3 : 1, 60000, seen);
    }
    // The rooms are a mix of won and unwinnable ones that breadth-first can finish.
    EXPECT_GE(seen.rooms, 100);
    EXPECT_GE(seen.solved, 30);
    EXPECT_GE(seen.rooms - seen.solved, 30);
}

TEST(SolverDifferential, CratePuzzlesWithASwitchForEveryCrate)
{
    std::mt19937 random(20260417);
    Compared seen;
    Compared twoCharacters;
    for (int round = 0; round < 120; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        bool two = false;
        const std::vector<CellCode> cells = cratePuzzle(random, two);
        compare(cells, round % 4 == 0 ? 3 : 1, 20000, two ? twoCharacters : seen);
    }
    // Won and unwinnable rooms, with one character and with two.
    EXPECT_GE(seen.rooms, 75);
    EXPECT_GE(seen.solved, 40);
    EXPECT_GE(seen.rooms - seen.solved, 20);
    EXPECT_GE(twoCharacters.solved, 20);
}
