// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Play as the records follow it: the game driven through the tracker, as
// the window drives it, counting moves and ticks, deaths and restarts, and
// leaving a best run that brimvale-script replays to the win.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "play/game_state.h"
#include "records/best_run_check.h"
#include "levels/content_digest.h"
#include "records/play_tracker.h"
#include "records/records_format.h"
#include "tests/unit/test_game.h"
#include "replay/script_file.h"

namespace {

// The character at (7,7), the exit two steps right, a mine to its left and
// a random enemy in a walled corner, which draws at every world tick.
const TestLevel kWalk{"", "Walk", {{112, "18"}, {114, "17"}, {16, "09"}, {1, "11"}, {15, "11"}, {17, "11"}, {31, "11"}},
                      {{111, "69"}}};
const TestLevel kSecond{"", "Second", {{112, "18"}, {113, "17"}}, {}};

struct Tracked {
    ScratchDir dir;
    MemoryStorage storage;
    RecordsBook book{storage, [] { return Moment{1798735200}; }};
    RecorderView view;
    ScriptRandom random;
    PlayTracker tracker{book, view, random, "1.0"};
    Game game{tracker.view(), tracker.random()};
    GameInput& input = tracker.input(game);
    std::string setPath;

    Tracked()
    {
        view.write = [](const std::string&) {};
        random.decide("fill 0.25");
        setPath = dir.write("walk.txt", levelSetText({kWalk, kSecond}));
    }
    void start()
    {
        view.files.push_back(setPath);
        input.start();
    }
    const LevelRecord& level(int n) { return *book.level(levelDigest(game.state().levelrows[n])); }
    std::string run(const BestWin& b) { return storage.entries.at(b.run); }
};

TEST(PlayTracker, CountsTheMovesAndTicksOfTheAttemptInPlay)
{
    Tracked t;
    t.start();
    EXPECT_TRUE(t.tracker.attempt().active);
    t.input.key(kKeyRight);
    t.input.worldTick();
    t.input.holdTick();
    t.input.worldTick();
    EXPECT_EQ(t.tracker.attempt().moves, 1);
    EXPECT_EQ(t.tracker.attempt().ticks, 2);
    // A restart begins a new attempt.
    t.input.key(kKeyR);
    EXPECT_EQ(t.tracker.attempt().moves, 0);
    EXPECT_EQ(t.tracker.attempt().ticks, 0);
    EXPECT_EQ(t.level(1).attempts, 2);
    // The help open: the world tick stops, and its ticks are no time.
    t.input.menu(MenuCommand::HowToPlay);
    t.input.worldTick();
    t.input.key(kKeyRight);
    EXPECT_EQ(t.tracker.attempt().ticks, 0);
    EXPECT_EQ(t.tracker.attempt().moves, 0);
}

// The tracker stands between the game and its window: the sound cues reach
// the window as everything else does.
TEST(PlayTracker, PassesTheSoundCuesOn)
{
    Tracked t;
    std::vector<std::string> lines;
    t.view.write = [&lines](const std::string& line) { lines.push_back(line); };
    t.view.logCues = true;
    t.start();
    t.input.key(kKeyLeft);  // onto the mine
    EXPECT_NE(std::find(lines.begin(), lines.end(), "cue death"), lines.end());
}

TEST(PlayTracker, CountsDeathsAndWinsOfTheLevelTheyHappenOn)
{
    Tracked t;
    t.start();
    t.input.key(kKeyLeft);  // onto the mine
    EXPECT_EQ(t.level(1).deaths, 1);
    EXPECT_EQ(t.level(1).attempts, 2);
    EXPECT_EQ(t.game.state().curlevel, 1);
    t.input.key(kKeyRight);
    t.input.key(kKeyRight);
    EXPECT_EQ(t.game.state().curlevel, 2);
    EXPECT_EQ(t.level(1).wins, 1);
    EXPECT_TRUE(t.level(1).solved);
    EXPECT_TRUE(t.level(2).reached);
    EXPECT_EQ(t.level(2).attempts, 1);
    EXPECT_EQ(t.book.lastSet()->level, 2);
    EXPECT_TRUE(t.tracker.lastWin().firstWin);
}

TEST(PlayTracker, KeepsABestRunThatReplaysToTheWin)
{
    Tracked t;
    t.start();
    t.input.holdKeys({2, 0, 1});
    t.input.key(kKeyR);  // the attempt starts holding the keys
    t.input.worldTick();
    t.input.key(kKeyRight);
    t.input.worldTick();
    t.input.holdTick();
    t.input.key(kKeyRight);
    const auto& best = t.level(1).bestOf(Aid::Unaided, Measure::Moves);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->moves, 2);
    EXPECT_EQ(best->ticks, 2);
    ASSERT_FALSE(best->run.empty());
    const std::string run = t.run(*best);
    // Stamped, the keys given back, the draws written, the win expected.
    EXPECT_NE(run.find("stamp level=1 digest=" + levelDigest(t.game.state().levelrows[1]) + " version=1.0\n"),
              std::string::npos)
        << run;
    EXPECT_NE(run.find("\nkeys 2 0 1\n"), std::string::npos) << run;
    EXPECT_NE(run.find("\nrnd 0.25 0.25\ntick\nkey right\n"), std::string::npos) << run;
    EXPECT_NE(run.find("expect log message plain \"Brimvale!\" \"You beat the level! Cool!\"\n"
                       "expect state level=2/2\n"),
              std::string::npos)
        << run;
    // brimvale-script plays it to the win from a file of its own.
    const std::string path = t.dir.write("best.script", run);
    std::ostringstream out, err;
    EXPECT_EQ(runScriptFile(path, out, err), 0) << err.str() << run;
}

TEST(PlayTracker, MarksAWinThatTookHelp)
{
    Tracked t;
    t.start();
    t.tracker.helpUsed(HelpKind::Hint);
    t.input.key(kKeyRight);
    t.input.key(kKeyRight);
    EXPECT_FALSE(t.level(1).bestOf(Aid::Unaided, Measure::Moves));
    ASSERT_TRUE(t.level(1).bestOf(Aid::Allowed, Measure::Moves));
    EXPECT_EQ(t.level(1).bestOf(Aid::Allowed, Measure::Moves)->help, static_cast<HelpSet>(HelpKind::Hint));
    // A lasting help marks every attempt while it is on, from its start.
    t.tracker.lastingHelp(HelpKind::SlowerSpeed, true);
    t.input.key(kKeyR);
    EXPECT_EQ(t.tracker.attempt().help, static_cast<HelpSet>(HelpKind::SlowerSpeed));
    t.tracker.lastingHelp(HelpKind::SlowerSpeed, false);
    t.input.key(kKeyR);
    EXPECT_EQ(t.tracker.attempt().help, 0u);
}

TEST(PlayTracker, KeepsNoRunForALevelItsNameDoesNotReach)
{
    TestLevel twin = kSecond;
    twin.name = "Walk";
    Tracked t;
    t.setPath = t.dir.write("twins.txt", levelSetText({kWalk, twin, kSecond}));
    t.start();
    t.input.key(kKeyRight);
    t.input.key(kKeyRight);
    t.input.key(kKeyRight);  // level 2, named as level 1: Password cannot reach it
    EXPECT_EQ(t.game.state().curlevel, 3);
    const auto& best = t.level(2).bestOf(Aid::Unaided, Measure::Moves);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->run, "");
    EXPECT_FALSE(t.level(1).bestOf(Aid::Unaided, Measure::Moves)->run.empty());
}

TEST(VerifyBest, ReportsExactlyTheRunWhoseLevelWasEdited)
{
    Tracked t;
    t.start();
    t.input.key(kKeyRight);
    t.input.key(kKeyRight);
    t.input.key(kKeyRight);  // both levels won: the game ends
    ASSERT_TRUE(t.game.state().ended);
    ASSERT_FALSE(t.level(2).bestOf(Aid::Unaided, Measure::Moves)->run.empty());
    for (const auto& [name, bytes] : t.storage.entries) t.dir.write("records/" + name, bytes);
    const std::string folder = (t.dir.path / "records").string();

    std::ostringstream out, err;
    EXPECT_EQ(verifyBestRuns(folder, out, err), 0) << out.str() << err.str();
    EXPECT_EQ(out.str(), "2 of 2 best runs in " + folder + " still win.\n");

    // The second level gets another name: its run no longer proves it.
    TestLevel edited = kSecond;
    edited.name = "Second, edited";
    t.dir.write("walk.txt", levelSetText({kWalk, edited}));
    std::ostringstream out2, err2;
    EXPECT_EQ(verifyBestRuns(folder, out2, err2), 1);
    const std::string report = out2.str();
    EXPECT_NE(report.find(": level \"Second\" (1 key presses, 0 world ticks): cannot be replayed: "), std::string::npos)
        << report;
    EXPECT_NE(report.find("has changed since (now \"Second, edited\""), std::string::npos) << report;
    EXPECT_EQ(report.find("\"Walk\""), std::string::npos) << report;
    EXPECT_NE(report.find("1 of 2 best runs in " + folder + " still wins; 1 does not.\n"), std::string::npos) << report;
}

}  // namespace

TEST(PlayTracker, BestRunsWithMovesTakenBackReplayToTheirWins)
{
    Tracked t;
    TestLevel again = kWalk;
    again.name = "Walk Again";
    t.setPath = t.dir.write("again.txt", levelSetText({kWalk, again}));
    t.start();
    // A tick rewound gives its two draws back, still queued when the level is won.
    t.input.key(kKeyRight);
    t.input.worldTick();
    t.input.rewind(1);
    t.input.key(kKeyRight);
    ASSERT_EQ(t.game.state().curlevel, 2);
    // The next level's run starts with nothing queued: its draws are its own.
    t.input.worldTick();
    t.input.key(kKeyRight);
    t.input.undo(1);
    t.input.key(kKeyRight);
    t.input.key(kKeyRight);
    for (const int level : {1, 2}) {
        const auto& best = t.level(level).bestOf(Aid::Allowed, Measure::Moves);
        ASSERT_TRUE(best) << "level " << level;
        ASSERT_FALSE(best->run.empty()) << "level " << level;
        const std::string run = t.run(*best);
        const std::string path = t.dir.write("best" + std::to_string(level) + ".script", run);
        std::ostringstream out, err;
        EXPECT_EQ(runScriptFile(path, out, err), 0) << err.str() << run;
    }
}

TEST(PlayTracker, MovesTakenBackAreHelpAndNoLongerCounted)
{
    Tracked t;
    t.start();
    t.input.key(kKeyRight);
    t.input.worldTick();
    t.input.key(kKeySpace);
    t.input.worldTick();
    EXPECT_EQ(t.tracker.attempt().moves, 2);
    // Back to just before the last key: the space and the tick after it were never played.
    EXPECT_GT(t.input.undo(1).events, 0);
    EXPECT_EQ(t.tracker.attempt().moves, 1);
    EXPECT_EQ(t.tracker.attempt().ticks, 1);
    EXPECT_EQ(t.tracker.attempt().help, static_cast<HelpSet>(HelpKind::Undo));
    t.input.redo(1);
    EXPECT_EQ(t.tracker.attempt().moves, 2);
    t.input.rewind(1);
    EXPECT_EQ(t.tracker.attempt().ticks, 1);
    EXPECT_EQ(t.tracker.attempt().help, static_cast<HelpSet>(HelpKind::Undo) | static_cast<HelpSet>(HelpKind::Rewind));
    t.input.key(kKeyRight);  // the win: one key after the two kept
    EXPECT_FALSE(t.level(1).bestOf(Aid::Unaided, Measure::Moves));
    const auto& best = t.level(1).bestOf(Aid::Allowed, Measure::Moves);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->moves, 3);
    EXPECT_EQ(best->help, static_cast<HelpSet>(HelpKind::Undo) | static_cast<HelpSet>(HelpKind::Rewind));
    // Nothing to take back is no help: the next level's attempt is clean.
    t.input.undo(1);
    EXPECT_EQ(t.tracker.attempt().help, 0u);
}

TEST(PlayTracker, TheCreditsOfTheGamesOwnSetAreAWinWithARun)
{
    Tracked t;
    t.setPath = t.dir.write("own/Brimvale.txt", levelSetText({{"", "Finale", {{112, "18"}}, {{113, "45"}}}}));
    t.start();
    t.input.key(kKeyRight);
    ASSERT_TRUE(t.game.state().windows.credits.shown);
    const auto& best = t.level(1).bestOf(Aid::Unaided, Measure::Moves);
    ASSERT_TRUE(best);
    ASSERT_FALSE(best->run.empty());
    const std::string run = t.run(*best);
    EXPECT_NE(run.find("expect log window Credits show\n"), std::string::npos) << run;
    std::ostringstream out, err;
    EXPECT_EQ(runScriptFile(t.dir.write("own/best.script", run), out, err), 0) << err.str() << run;
}
