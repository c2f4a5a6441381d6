// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The search on small levels whose shortest win is known by hand (crate
// puzzles on hold switches among them), informed and breadth-first alike,
// the forms a win takes by the level's place in its set, the proofs it
// writes (each replayed by brimvale-script's runner), the levels it refuses,
// its bounds, and the same answer from any number of threads.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "solver/proof_script.h"
#include "solver/search.h"
#include "cell_level.h"
#include "test_game.h"

namespace {

SearchOptions oneThread(int ticks = 1, SearchMethod method = SearchMethod::Informed)
{
    SearchOptions o;
    o.ticksPerMove = ticks;
    o.threads = 1;
    o.method = method;
    return o;
}

struct HandCase {
    const char* what;
    Cells cells;
    int ticks;
    int moves;  // the shortest win by hand; 0: no win at all
};

// Two crates stacked against the room's left wall, the lower one on a
// switch, the other switch above them.
Cells frozenPair()
{
    return {{at(7, 4), "21", "16"}, {at(7, 1), "21", "31"}, {at(8, 1), "25", "31"}, {at(6, 1), "25", "00"}};
}

}  // namespace

TEST(SolverSearch, FindsTheShortestWinKnownByHand)
{
    // Rows 6..8 of a ring of walls: a corridor along row 7, columns 1..13.
    const Cells corridor = ring(6, 0, 8, 14);
    const std::vector<HandCase> cases = {
        {"a straight walk", {{at(7, 2), "21", "16"}, {at(7, 6), "21", "17"}}, 1, 4},
        // The crate cannot go onto the exit, so the way goes round it.
        {"a crate push that must go round",
         {{at(7, 2), "21", "16"}, {at(7, 3), "21", "31"}, {at(7, 4), "21", "17"}}, 1, 4},
        // The exit is walled in but for a blue door; the key lies off the way.
        {"a key and a door",
         {{at(7, 2), "21", "16"}, {at(9, 2), "21", "92"}, {at(7, 6), "21", "95"}, {at(7, 7), "21", "17"},
          {at(6, 7), "21", "11"}, {at(8, 7), "21", "11"}, {at(7, 8), "21", "11"}},
         1, 9},
        // An arrow that lets the character leave only to the left: the way
        // goes round it.
        {"an arrow that forbids the direct way",
         {{at(7, 2), "21", "16"}, {at(7, 3), "58", "00"}, {at(7, 5), "21", "17"}}, 1, 5},
        {"no way out of a walled corridor", corridor + Cells{{at(7, 2), "21", "16"}, {at(2, 2), "21", "17"}}, 1, 0},
        // A cannon target bars the only way to the exit; a ball flying down
        // column 3 takes it away in the fifth world tick. Stepping into the
        // ball's column before then is death.
        {"waiting for a cannonball",
         {{at(7, 2), "21", "16"}, {at(7, 3), "21", "40"}, {at(7, 4), "21", "17"}, {at(2, 3), "21", "08"},
          {at(6, 4), "21", "11"}, {at(8, 4), "21", "11"}, {at(7, 5), "21", "11"}, {at(8, 3), "21", "11"}},
         1, 7},
        {"waiting for a cannonball, two ticks a move",
         {{at(7, 2), "21", "16"}, {at(7, 3), "21", "40"}, {at(7, 4), "21", "17"}, {at(2, 3), "21", "08"},
          {at(6, 4), "21", "11"}, {at(8, 4), "21", "11"}, {at(7, 5), "21", "11"}, {at(8, 3), "21", "11"}},
         2, 5},
        // Crate puzzles: the laser opens only while every red hold switch
        // holds a crate. Two moves to get behind the crate, two pushes, six
        // steps round it to the laser's cell, one into the exit.
        {"a crate pushed onto the hold switch",
         laserRoom() + Cells{{at(6, 1), "21", "16"}, {at(7, 3), "21", "31"}, {at(7, 5), "25", "00"}}, 1, 11},
        {"a crate pushed onto the hold switch, three ticks a move",
         laserRoom() + Cells{{at(6, 1), "21", "16"}, {at(7, 3), "21", "31"}, {at(7, 5), "25", "00"}}, 3, 11},
        // Each crate two pushes onto its switch, four steps from the one to
        // the other, five to the laser and one into the exit; the character
        // standing on a switch would not hold the laser off while it passes.
        {"every switch of the colour covered at once",
         laserRoom() + Cells{{at(7, 1), "21", "16"}, {at(6, 3), "21", "31"}, {at(8, 3), "21", "31"},
                             {at(6, 5), "25", "00"}, {at(8, 5), "25", "00"}},
         1, 16},
        // Two characters step at every key, and either may push or hold a
        // switch: the lower one pushes the left crate home, then stands on
        // the other switch while the upper one walks out through the laser.
        {"two characters, one of them holding a switch",
         ring(4, 2, 9, 9) + Cells{{at(5, 7), "21", "16"}, {at(7, 8), "21", "18"}, {at(6, 6), "21", "31"},
                                  {at(7, 6), "21", "31"}, {at(8, 6), "25", "00"}, {at(8, 8), "25", "00"},
                                  {at(6, 9), "21", "35"}, {at(6, 10), "21", "17"}, {at(6, 11), "21", "11"},
                                  {at(5, 10), "21", "11"}, {at(7, 10), "21", "11"}, {at(6, 3), "21", "11"},
                                  {at(7, 4), "21", "11"}, {at(7, 5), "21", "11"}},
         1, 10},
        // The only crate stands in a corner of the room, off the switch.
        {"a crate that can never reach the switch",
         laserRoom() + Cells{{at(7, 2), "21", "16"}, {at(6, 1), "21", "31"}, {at(7, 5), "25", "00"}}, 1, 0},
        {"two switches and one crate", laserRoom() + Cells{{at(7, 1), "21", "16"}, {at(6, 3), "21", "31"},
                                                           {at(6, 5), "25", "00"}, {at(8, 5), "25", "00"}},
         1, 0},
        // The lower crate holds its switch for good, and holds the upper one
        // against the wall beside it, off the other switch.
        {"a crate frozen by another", laserRoom() + frozenPair(), 1, 0},
    };
    for (const HandCase& c : cases) {
        for (const SearchMethod method : {SearchMethod::Informed, SearchMethod::BreadthFirst}) {
            SCOPED_TRACE(std::string(c.what) + (method == SearchMethod::Informed ? ", informed" : ", breadth-first"));
            ScratchDir dir;
            const std::string set = dir.write("draft.txt", cellLevel("", "Draft", c.cells).record());
            const LevelChoice level = chooseLevel(set, "1");
            const SearchResult r = solveLevel(level, oneThread(c.ticks, method));
            if (c.moves == 0) {
                EXPECT_EQ(r.outcome, SearchResult::Outcome::NoSolution);
                continue;
            }
            ASSERT_EQ(r.outcome, SearchResult::Outcome::Solved);
            EXPECT_TRUE(r.shortest);
            EXPECT_EQ(r.route.size(), static_cast<std::size_t>(c.moves));
            // A set of one level: its win is the last level's message.
            EXPECT_EQ(r.win, WinForm::LastLevel);
            const std::string proof = (dir.path / "proof.script").string();
            writeProof(level, r, proof);
            EXPECT_EQ(replayProof(proof), "");
        }
    }
}

TEST(SolverSearch, DropsPositionsThatCanNeverWinAndSaysSo)
{
    // The crate in the corner: breadth-first walks the room to the end, the
    // informed search knows at the start.
    ScratchDir dir;
    const std::string set = dir.write(
        "corner.txt", cellLevel("", "Corner", laserRoom() + Cells{{at(7, 2), "21", "16"}, {at(6, 1), "21", "31"},
                                                                  {at(7, 5), "25", "00"}})
                          .record());
    const SearchResult blind = solveLevel(chooseLevel(set, "1"), oneThread(1, SearchMethod::BreadthFirst));
    const SearchResult informed = solveLevel(chooseLevel(set, "1"), oneThread());
    EXPECT_GT(blind.states, 20u);
    EXPECT_EQ(informed.states, 1u);
    // Crates that hold each other in place are as dead as one in a corner.
    const std::string frozen = dir.write("frozen.txt", cellLevel("", "Frozen", laserRoom() + frozenPair()).record());
    EXPECT_EQ(solveLevel(chooseLevel(frozen, "1"), oneThread()).states, 1u);
    EXPECT_EQ(summaryLine(informed).english().rfind("no solution at 1 tick a move: 1 states explored, no other can ever win (", 0), 0u)
        << summaryLine(informed).english();
    // The quick search wins, and does not call its win the shortest.
    const std::string walk = dir.write("walk.txt", cellLevel("", "Walk", {{at(7, 2), "21", "16"}, {at(7, 6), "21", "17"}}).record());
    const SearchResult quick = solveLevel(chooseLevel(walk, "1"), oneThread(3, SearchMethod::Quick));
    ASSERT_EQ(quick.outcome, SearchResult::Outcome::Solved);
    EXPECT_FALSE(quick.shortest);
    EXPECT_EQ(summaryLine(quick).english().rfind("a win in 4 moves at 3 ticks a move, not proven shortest (", 0), 0u)
        << summaryLine(quick).english();
}

TEST(SolverSearch, ExploresEveryReachablePositionBeforeSayingThereIsNoWin)
{
    // A pocket of three cells: the start, and the character on each cell.
    ScratchDir dir;
    const Cells pocket = ring(6, 5, 8, 9) + Cells{{at(7, 6), "21", "16"}, {at(2, 2), "21", "17"}};
    const SearchResult r = solveLevel(chooseLevel(dir.write("pocket.txt", cellLevel("", "Pocket", pocket).record()), "1"),
                                      oneThread(1, SearchMethod::BreadthFirst));
    EXPECT_EQ(r.outcome, SearchResult::Outcome::NoSolution);
    EXPECT_EQ(r.states, 4u);
    EXPECT_EQ(summaryLine(r).english().rfind("no solution at 1 tick a move: all 4 reachable states explored (", 0), 0u)
        << summaryLine(r).english();
}

TEST(SolverSearch, TheWinTakesTheFormTheLevelsPlaceInItsSetGivesIt)
{
    const Cells walk = {{at(7, 2), "21", "16"}, {at(7, 4), "21", "17"}};
    // The credits token of the own set's file name ends the game there.
    const Cells credits = {{at(7, 2), "21", "16"}, {at(7, 4), "45", "00"}};
    struct Row {
        const char* file;
        std::string text;
        const char* level;
        WinForm form;
        std::size_t moves;
    };
    const std::vector<Row> rows = {
        {"two.txt", cellLevel("", "First", walk).record() + cellLevel("", "Second", walk).record(), "1",
         WinForm::NextLevel, 2},
        {"two.txt", cellLevel("", "First", walk).record() + cellLevel("", "Second", walk).record(), "Second",
         WinForm::LastLevel, 2},
        {"Brimvale.txt", cellLevel("", "Token", credits).record() + cellLevel("", "After", walk).record(), "1",
         WinForm::Credits, 2},
        // Under any other name the token does nothing.
        {"other.txt", cellLevel("", "Token", credits).record() + cellLevel("", "After", walk).record(), "1",
         WinForm::NextLevel, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.file) + " level " + row.level);
        ScratchDir dir;
        const LevelChoice level = chooseLevel(dir.write(row.file, row.text), row.level);
        const SearchResult r = solveLevel(level, oneThread());
        if (row.moves == 0) {
            EXPECT_EQ(r.outcome, SearchResult::Outcome::NoSolution);
            continue;
        }
        ASSERT_EQ(r.outcome, SearchResult::Outcome::Solved);
        EXPECT_EQ(r.win, row.form);
        EXPECT_EQ(r.route.size(), row.moves);
        const std::string proof = (dir.path / "proofs" / "draft.script").string();
        std::filesystem::create_directories(dir.path / "proofs");
        writeProof(level, r, proof);
        EXPECT_EQ(replayProof(proof), "");
        // Beside the set too (the editor proves so): the game still knows its own set.
        const std::string beside = (dir.path / "beside.script").string();
        writeProof(level, r, beside);
        EXPECT_EQ(replayProof(beside), "");
    }
}

TEST(SolverSearch, AProofThatDoesNotWinIsRefusedByItsReplay)
{
    ScratchDir dir;
    const std::string set = dir.write("set.txt", cellLevel("", "Walk", {{at(7, 2), "21", "16"}, {at(7, 6), "21", "17"}}).record());
    const LevelChoice level = chooseLevel(set, "1");
    SearchResult r = solveLevel(level, oneThread());
    ASSERT_EQ(r.outcome, SearchResult::Outcome::Solved);
    r.route.pop_back();
    const std::string proof = (dir.path / "short.script").string();
    writeProof(level, r, proof);
    EXPECT_NE(replayProof(proof).find("expected a transcript line"), std::string::npos) << replayProof(proof);
}

TEST(SolverSearch, TheProofHasTheShapeOfTheOwnSetsProofs)
{
    ScratchDir dir;
    const std::string set =
        dir.write("levels/set.txt", cellLevel("", "One", {}).record() +
                                        cellLevel("", "Two words", {{at(7, 2), "21", "16"}, {at(7, 4), "21", "17"}}).record());
    const LevelChoice level = chooseLevel(set, "2");
    const SearchResult r = solveLevel(level, oneThread(3));
    std::filesystem::create_directories(dir.path / "proofs");
    writeProof(level, r, (dir.path / "proofs/two.script").string());
    std::ifstream in(dir.path / "proofs/two.script");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(),
              "# Proof that level 2, \"Two words\", can be won in 2 moves at 3 ticks a move: a shortest win, found by "
              "brimvale-solve.\n"
              "# A move is a key, or none (a wait), then 3 world ticks and 3 hold ticks.\n"
              "# Random draws are all 0: random enemies stand still and cannons never fire.\n"
              "file ../levels/set.txt\n"
              "rnd fill 0\n"
              "start\n"
              "answer Two words\n"
              "menu password\n"
              "expect state level=2/2 caption=\"Two words\"\n"
              "\n"
              "key right\n"
              "tick 3\n"
              "hold 3\n"
              "key right\n"
              "\n"
              "expect no-log message info \"Brimvale!\" \"Excuse me, but I believe you're dead...\"\n"
              "expect log message info \"You're the master of Brimvale!\" \"You are amazing! You have beaten all of "
              "the levels in ../levels/set.txt!!!!!\"\n"
              "expect state ended=1\n");
}

TEST(SolverSearch, RefusesWhatCannotBeSearchedWithAMessage)
{
    ScratchDir dir;
    const std::string walk = cellLevel("", "Walk", {{at(7, 2), "21", "16"}, {at(7, 4), "21", "17"}}).record();
    // A code that is no tile code: the checker's error, in level 4 only.
    const std::string typo = cellLevel("", "Typo", {{at(7, 2), "21", "16"}, {at(7, 4), "21", "7x"}}).record();
    const std::string set = dir.write("set.txt", walk + cellLevel("", "Nobody", {{at(7, 4), "21", "17"}}).record() +
                                                     cellLevel("", "Walk", {{at(7, 2), "21", "16"}}).record() + typo);
    const std::string unclosed = dir.write("unclosed.txt", walk + "\"never closed\n");
    struct Row {
        std::string file;
        std::string level;
        std::string said;
    };
    const std::vector<Row> rows = {
        // What the game says when it refuses the file.
        {(dir.path / "missing.txt").string(), "1", "missing.txt\" could not be found"},
        {unclosed, "1", "unclosed.txt\" ends inside a quoted text"},
        {set, "0", "there is no level 0: the set has 4 levels"},
        {set, "5", "there is no level 5: the set has 4 levels"},
        {set, "Nowhere", "no level is named \"Nowhere\""},
        {set, "2", "level 2 \"Nobody\" has no character"},
        {set, "3", "level 3 \"Walk\" cannot be reached by its name: the password box goes to level 1 \"Walk\""},
        {set, "4", "error: level 4 \"Typo\", object row 7, column 4: \"7x\" is not a tile code"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file + " " + row.level);
        try {
            chooseLevel(row.file, row.level);
            ADD_FAILURE() << "accepted";
        } catch (const BadLevelInput& e) {
            EXPECT_NE(std::string(e.what()).find(row.said), std::string::npos) << e.what();
        }
    }
    // A name reaches the first level of that name, as the password box does;
    // the errors of other levels bear on no search of this one.
    EXPECT_EQ(chooseLevel(set, "Walk").number, 1);
}

TEST(SolverSearch, GivesUpAtItsBoundsOrWhenCancelled)
{
    ScratchDir dir;
    const LevelChoice level = chooseLevel(
        dir.write("far.txt", cellLevel("", "Far", {{at(0, 0), "21", "16"}, {at(14, 14), "21", "17"}}).record()), "1");
    SearchOptions few = oneThread(1, SearchMethod::BreadthFirst);
    few.maxStates = 10;
    const SearchResult r = solveLevel(level, few);
    EXPECT_EQ(r.outcome, SearchResult::Outcome::GaveUp);
    EXPECT_EQ(r.limit, SearchResult::Limit::States);
    EXPECT_EQ(r.states, 10u);
    // Within two moves the character stands on 7 positions (its start among
    // them), so the tenth is found among the positions three moves away.
    EXPECT_EQ(r.movesTried, 2);
    EXPECT_EQ(summaryLine(r).english().rfind("gave up after 10 states at 1 tick a move (", 0), 0u) << summaryLine(r).english();
    // The informed search knows from the start that the exit is 28 steps away.
    few.method = SearchMethod::Informed;
    EXPECT_EQ(solveLevel(level, few).movesTried, 27);

    SearchOptions small = oneThread();
    small.maxMemoryBytes = 1;
    EXPECT_EQ(solveLevel(level, small).limit, SearchResult::Limit::Memory);

    const std::atomic<bool> stop{true};
    SearchOptions cancelled = oneThread();
    cancelled.cancel = &stop;
    const SearchResult c = solveLevel(level, cancelled);
    EXPECT_EQ(c.outcome, SearchResult::Outcome::GaveUp);
    EXPECT_EQ(c.limit, SearchResult::Limit::Cancelled);
}

TEST(SolverSearch, AnyNumberOfThreadsFindsTheSameRouteThroughTheSamePositions)
{
    const LevelChoice level = chooseLevel(BRIMVALE_LEVELSET, "2");
    const SearchResult one = solveLevel(level, oneThread());
    ASSERT_EQ(one.outcome, SearchResult::Outcome::Solved);
    for (const int threads : {2, 3}) {
        SearchOptions o = oneThread();
        o.threads = threads;
        const SearchResult many = solveLevel(level, o);
        EXPECT_EQ(many.route, one.route) << threads << " threads";
        EXPECT_EQ(many.states, one.states) << threads << " threads";
        EXPECT_EQ(many.expanded, one.expanded) << threads << " threads";
    }
}

TEST(SolverSearch, ReportsProgressWhileItSearches)
{
    const LevelChoice level = chooseLevel(BRIMVALE_LEVELSET, "2");
    SearchOptions o = oneThread(1, SearchMethod::BreadthFirst);
    o.progressSeconds = 0;
    std::vector<SearchProgress> seen;
    o.progress = [&](const SearchProgress& p) { seen.push_back(p); };
    const SearchResult r = solveLevel(level, o);
    ASSERT_GE(seen.size(), 2u);
    for (std::size_t k = 1; k < seen.size(); ++k) {
        EXPECT_GE(seen[k].states, seen[k - 1].states);
        EXPECT_GE(seen[k].depth, seen[k - 1].depth);
    }
    EXPECT_LE(seen.back().states, r.states);
    EXPECT_LT(seen.back().depth, static_cast<int>(r.route.size()));
}

TEST(SolverProofLength, CountsMovesAtTheProofsOwnPace)
{
    struct Row {
        const char* what;
        std::string text;
        int moves;
        int pace;
    };
    const std::vector<Row> rows = {
        // A hand-made proof: one tick a move, a longer tick after a key is waits.
        {"keys and waits at one tick", "key right\ntick\nhold\nkey up\ntick 5\nhold 5\ntick\nhold\nkey left\n", 8, 1},
        {"a solver's proof at three ticks",
         "# A move is a key, or none (a wait), then 3 world ticks and 3 hold ticks.\nkey right\ntick 3\nhold 3\n"
         "tick 3\nhold 3\nkey right\n",
         3, 3},
        {"nothing", "", 0, 1},
        {"a tick of nothing, and a pace of none", "# A move is a key, then 0 world ticks\ntick 0\ntick x\n", 2, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::istringstream in(row.text);
        const ProofLength length = proofLength(in);
        EXPECT_EQ(length.moves, row.moves);
        EXPECT_EQ(length.ticksPerMove, row.pace);
    }
}
