// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The search from where a script ends (brimvale-solve --from, and the live
// position a game in play hands the solver): the rest of a shortest win, no
// win once a crate is pushed where it can never reach its switch, and the
// keys the script picked up in an earlier level still held. The route
// found, after the script, replays as a proof.
#include <gtest/gtest.h>

#include "solver/from_script.h"
#include "cell_level.h"
#include "test_game.h"

namespace {

// The script's head, then one key a move, each but a winning last followed by a tick and a hold.
std::string script(const std::vector<std::string>& keys, bool lastWins = false)
{
    std::string text = "file set.txt\nrnd fill 0\nstart\n";
    for (std::size_t k = 0; k < keys.size(); ++k) {
        text += "key " + keys[k] + "\n";
        if (!(lastWins && k + 1 == keys.size())) text += "tick\nhold\n";
    }
    return text;
}

SearchOptions oneTick()
{
    SearchOptions o;
    o.ticksPerMove = 1;
    o.threads = 1;
    return o;
}

}  // namespace

TEST(SolverFrom, SearchesOnFromWhereTheScriptEnds)
{
    // A room with a crate to push onto the red hold switch that holds the
    // laser before the exit: 11 moves from the start (the search test's
    // hand-known case).
    const Cells room = ring(5, 0, 9, 8) + Cells{{at(7, 8), "21", "35"}, {at(7, 9), "21", "17"}, {at(6, 9), "21", "11"},
                                                {at(8, 9), "21", "11"}, {at(7, 10), "21", "11"}, {at(6, 1), "21", "16"},
                                                {at(7, 3), "21", "31"}, {at(7, 5), "25", "00"}};
    struct Row {
        const char* what;
        std::vector<std::string> keys;
        int rest;  // moves still needed; 0: none can win
    };
    const std::vector<Row> rows = {
        {"from the start", {}, 11},
        {"with the crate on its switch", {"down", "right", "right", "right"}, 7},
        {"with the crate against the wall below it", {"right", "right", "down"}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ScratchDir dir;
        dir.write("set.txt", cellLevel("", "Room", room).record());
        const FromScript from = playScript(dir.write("play.script", script(row.keys)));
        EXPECT_EQ(from.level.number, 1);
        SearchOptions o = oneTick();
        o.from = &from.position;
        const SearchResult r = solveLevel(from.level, o);
        if (row.rest == 0) {
            EXPECT_EQ(r.outcome, SearchResult::Outcome::NoSolution);
            continue;
        }
        ASSERT_EQ(r.outcome, SearchResult::Outcome::Solved);
        EXPECT_EQ(r.route.size(), static_cast<std::size_t>(row.rest));
        EXPECT_EQ(replayFromScript(from, r, (dir.path / "proof.script").string()), "");
    }
}

TEST(SolverFrom, TheKeysHeldCarryOver)
{
    // Level 1 gives a blue key on the way; level 2's exit is behind a blue
    // door and holds no key.
    const Cells key = {{at(7, 2), "21", "16"}, {at(7, 3), "21", "92"}, {at(7, 5), "21", "17"}};
    const Cells door = {{at(7, 2), "21", "16"}, {at(7, 5), "21", "95"}, {at(7, 6), "21", "17"},
                        {at(6, 6), "21", "11"}, {at(8, 6), "21", "11"}, {at(7, 7), "21", "11"}};
    ScratchDir dir;
    const std::string set = dir.write("set.txt", cellLevel("", "Key", key).record() + cellLevel("", "Door", door).record());
    // Entered afresh, nobody holds a key.
    EXPECT_EQ(solveLevel(chooseLevel(set, "2"), oneTick()).outcome, SearchResult::Outcome::NoSolution);

    const FromScript from = playScript(dir.write("play.script", script({"right", "right", "right"}, true)));
    EXPECT_EQ(from.level.number, 2);
    SearchOptions o = oneTick();
    o.from = &from.position;
    const SearchResult r = solveLevel(from.level, o);
    ASSERT_EQ(r.outcome, SearchResult::Outcome::Solved);
    EXPECT_EQ(r.route, (std::vector<Move>{Move::Right, Move::Right, Move::Right, Move::Right}));
    EXPECT_EQ(replayFromScript(from, r, ""), "");
}

TEST(SolverFrom, SearchesFromAGameInPlay)
{
    // The game's hint thread takes the position on the game's thread, then
    // searches on its own: the rest of the walk, and the game untouched.
    ScratchDir dir;
    const std::string set =
        dir.write("set.txt", cellLevel("", "Walk", {{at(7, 2), "21", "16"}, {at(7, 6), "21", "17"}}).record());
    TestGame play;
    play.random.fill(0);
    play.start(set);
    play.game.key(kKeyRight);
    play.game.worldTick();
    play.game.holdTick();
    const StartPosition position = positionOf(play.g());
    const Board before = play.g().board();
    SearchOptions o = oneTick();
    o.from = &position;
    const SearchResult r = solveLevel(chooseLevel(set, std::to_string(play.g().curlevel)), o);
    ASSERT_EQ(r.outcome, SearchResult::Outcome::Solved);
    EXPECT_EQ(r.route, (std::vector<Move>{Move::Right, Move::Right, Move::Right}));
    EXPECT_TRUE(play.g().board().lv0 == before.lv0 && play.g().board().lv1 == before.lv1);
}

TEST(SolverFrom, RefusesAScriptThatLeavesNothingToSearch)
{
    ScratchDir dir;
    dir.write("set.txt", cellLevel("", "Walk", {{at(7, 2), "21", "16"}, {at(7, 4), "21", "17"}}).record());
    struct Row {
        std::string text;
        std::string said;
    };
    const std::vector<Row> rows = {
        {"file set.txt\nrnd fill 0\nstart\nexpect state level=2/1\n", "the script does not play through"},
        {script({"right", "right"}, true), "the script leaves no level in play"},
        // The game refuses the file and asks again: the script has no answer.
        {"file missing.txt\nstart\n", "no file was queued"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        try {
            playScript(dir.write("play.script", row.text));
            ADD_FAILURE() << "accepted";
        } catch (const BadLevelInput& e) {
            EXPECT_NE(std::string(e.what()).find(row.said), std::string::npos) << e.what();
        }
    }
    try {
        playScript((dir.path / "none.script").string());
        ADD_FAILURE() << "a missing script was accepted";
    } catch (const BadLevelInput& e) {
        EXPECT_NE(std::string(e.what()).find("could not be read"), std::string::npos) << e.what();
    }
}
