// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Hints from a game in play: the way on from where the player stands,
// replayed to its win; a position called lost only once it is proven (a
// crate pushed where no switch can have it, an exit no way reaches), never
// where random enemies standing still in the search might step aside in
// play; no hints on a level the checker refuses or whose file changed; the
// hint's pace by the world's tick; and the search thread, which delivers
// only the newest job's result.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "hints/hint_search.h"
#include "hints/search_thread.h"
#include "cell_level.h"
#include "test_game.h"

namespace {

// A room (rows 5..9, columns 0..8) with a crate to push onto the red hold
// switch that holds the laser before the exit: 11 moves from the start.
Cells crateRoom()
{
    return ring(5, 0, 9, 8) + Cells{{at(7, 8), "21", "35"}, {at(7, 9), "21", "17"}, {at(6, 9), "21", "11"},
                                    {at(8, 9), "21", "11"}, {at(7, 10), "21", "11"}, {at(6, 1), "21", "16"},
                                    {at(7, 3), "21", "31"}, {at(7, 5), "25", "00"}};
}

HintLimits oneTick()
{
    HintLimits l;
    l.ticksPerMove = 1;
    l.seconds = 20;
    return l;
}

// A game on `set`, every draw 0, after `keys` (each with a tick and a hold).
struct Played {
    TestGame play;
    explicit Played(const std::string& set, const std::vector<int>& keys = {})
    {
        play.random.fill(0);
        play.start(set);
        for (const int key : keys) {
            play.game.key(key);
            play.game.worldTick();
            play.game.holdTick();
        }
    }
    HintPosition position() const { return *hintPositionOf(play.game.state()); }
};

}  // namespace

TEST(HintSearch, GivesTheWayOnAndCallsAPositionLostOnlyOnceItIs)
{
    struct Row {
        const char* what;
        std::vector<int> keys;
        Hint::Outcome outcome;
        std::size_t moves;
    };
    const std::vector<Row> rows = {
        {"from the start", {}, Hint::Outcome::Found, 11},
        {"beside the crate, nothing lost yet", {kKeyRight, kKeyDown}, Hint::Outcome::Found, 9},
        // The crate pushed down against the room's wall, off the switch's row.
        {"after the fatal push", {kKeyRight, kKeyRight, kKeyDown}, Hint::Outcome::Dead, 0},
    };
    ScratchDir dir;
    const std::string set = dir.write("set.txt", cellLevel("", "Room", crateRoom()).record());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const Played game(set, row.keys);
        const HintPosition position = game.position();
        const Board before = game.play.game.state().board();
        const Hint h = findHint(position, oneTick());
        ASSERT_EQ(h.outcome, row.outcome) << h.why.english();
        EXPECT_FALSE(h.randomActors);
        // The search read its copy: the game is as it was.
        EXPECT_TRUE(game.play.game.state().board().lv1 == before.lv1);
        if (row.outcome != Hint::Outcome::Found) continue;
        EXPECT_EQ(h.route.size(), row.moves);
        ASSERT_TRUE(h.play.won);
        ASSERT_EQ(h.play.steps.size(), row.moves);
        // Each move starts where the one before ended, and a player part of
        // the way along is on the route.
        for (std::size_t k = 1; k < h.play.steps.size(); ++k) EXPECT_EQ(h.play.steps[k].from, h.play.steps[k - 1].to);
        EXPECT_EQ(movesMadeAlong(h.play, position.position), 0u);
        EXPECT_EQ(movesMadeAlong(h.play, h.play.steps[3].after), 4u);
        EXPECT_EQ(movesMadeAlong(h.play, h.play.steps[3].afterKey), 4u);
        // The last frame is the board the win was made on: the character on the exit's cell.
        EXPECT_EQ(h.play.frames.back().step, row.moves - 1);
        EXPECT_EQ(h.play.steps.back().to, at(7, 9));
    }
}

TEST(HintSearch, RandomEnemiesSpoilNoProof)
{
    // A corridor along row 7 to the exit, and a random enemy in it: with
    // every draw 0 it stands still, so the search finds no win, but in play
    // it may step aside. Walled off, the exit is lost whatever moves.
    const Cells corridor = ring(6, 0, 8, 14);
    struct Row {
        const char* what;
        Cells cells;
        Hint::Outcome outcome;
    };
    const std::vector<Row> rows = {
        {"a random enemy in the way", corridor + Cells{{at(7, 2), "21", "16"}, {at(7, 6), "21", "09"}, {at(7, 10), "21", "17"}},
         Hint::Outcome::NotFound},
        {"a random enemy penned off the way",
         corridor + Cells{{at(7, 2), "21", "16"}, {at(2, 2), "21", "09"}, {at(7, 10), "21", "17"}}, Hint::Outcome::Found},
        {"an exit no way reaches", corridor + Cells{{at(7, 2), "21", "16"}, {at(7, 6), "21", "09"}, {at(2, 2), "21", "17"}},
         Hint::Outcome::Dead},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ScratchDir dir;
        const Played game(dir.write("set.txt", cellLevel("", "Corridor", row.cells).record()));
        const Hint h = findHint(game.position(), oneTick());
        EXPECT_EQ(h.outcome, row.outcome) << h.why.english();
        EXPECT_TRUE(h.randomActors);
        EXPECT_EQ(h.limit, SearchResult::Limit::None);
    }
}

TEST(HintSearch, KeysQuickerThanTheTicksSpoilNoProof)
{
    // A corridor along row 7 from the start to the exit. The search plays a
    // key and then a tick; a player presses two or three keys within one
    // (a held key repeats about every 30 ms, the ticks come every 75), and
    // so crosses a falling floor before it falls, or steps off a hold
    // switch and past its laser before it comes back: no proof there that
    // the level is lost.
    const Cells corridor = ring(6, 0, 8, 14);
    const CellCode onSwitch{at(7, 2), "25", "16"};
    struct Row {
        const char* what;
        Cells cells;
        int tickMs;
        Hint::Outcome outcome;
    };
    const std::vector<Row> rows = {
        {"a falling floor before the exit", {{at(7, 2), "21", "16"}, {at(7, 3), "41", "00"}, {at(7, 4), "21", "17"}}, 75,
         Hint::Outcome::NotFound},
        {"a hold laser beside its switch", {onSwitch, {at(7, 3), "21", "35"}, {at(7, 5), "21", "17"}}, 75,
         Hint::Outcome::NotFound},
        {"a hold laser two moves from its switch", {onSwitch, {at(7, 4), "21", "35"}, {at(7, 5), "21", "17"}}, 75,
         Hint::Outcome::NotFound},
        // Three moves take longer than a tick: the laser needs the switch held.
        {"a hold laser three moves from its switch", {onSwitch, {at(7, 5), "21", "35"}, {at(7, 6), "21", "17"}}, 75,
         Hint::Outcome::Dead},
        {"three moves in a slower world's tick", {onSwitch, {at(7, 5), "21", "35"}, {at(7, 6), "21", "17"}}, 150,
         Hint::Outcome::NotFound},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ScratchDir dir;
        const Played game(dir.write("set.txt", cellLevel("", "Corridor", corridor + row.cells).record()));
        HintLimits limits = oneTick();
        limits.tickMs = row.tickMs;
        const Hint h = findHint(game.position(), limits);
        EXPECT_EQ(h.outcome, row.outcome) << h.why.english();
        EXPECT_TRUE(h.outrunTicks);
        EXPECT_FALSE(h.randomActors);
    }
    // The moves after the first within a tick, at a key every 30 ms.
    const std::vector<std::pair<int, int>> moves = {{75, 2}, {100, 3}, {150, 4}, {30, 1}};
    for (const auto& [tickMs, n] : moves) EXPECT_EQ(quickMovesIn(tickMs), n) << tickMs << " ms";
}

TEST(HintSearch, NoHintsWhereTheSolverCannotPlay)
{
    ScratchDir dir;
    const Cells walk = {{at(7, 2), "21", "16"}, {at(7, 6), "21", "17"}};
    // "7x" is no tile code: the checker refuses the level, the game plays it.
    const std::string refused = dir.write("refused.txt", cellLevel("", "Odd", walk + Cells{{at(3, 3), "21", "7x"}}).record());
    const Hint off = findHint(Played(refused).position(), oneTick());
    EXPECT_EQ(off.outcome, Hint::Outcome::Off);
    EXPECT_NE(off.why.english().find("checker"), std::string::npos) << off.why.english();

    // The file changed since the level was entered: its level is not the one played.
    const std::string set = dir.write("set.txt", cellLevel("", "Walk", walk).record());
    const Played game(set);
    dir.write("set.txt", cellLevel("", "Walk", walk + Cells{{at(7, 4), "21", "11"}}).record());
    const Hint changed = findHint(game.position(), oneTick());
    EXPECT_EQ(changed.outcome, Hint::Outcome::Off);
    EXPECT_NE(changed.why.english().find("changed"), std::string::npos) << changed.why.english();
}

TEST(HintSearch, OnALongSearchTheQuickSearchJoinsAndTheCallerStopsBoth)
{
    // Level 8, "Hold Fast": the informed search takes seconds from its
    // start, the quick search beside it a fraction of one.
    TestGame play;
    play.random.fill(0);
    play.start(BRIMVALE_LEVELSET);
    play.view.answers.push_back("Hold Fast");
    play.game.menu(MenuCommand::Password);
    ASSERT_EQ(play.g().curlevel, 8);
    const HintPosition position = *hintPositionOf(play.g());
    HintLimits two;
    two.threads = 2;
    two.seconds = 60;
    const Hint quick = findHint(position, two);
    ASSERT_EQ(quick.outcome, Hint::Outcome::Found);
    EXPECT_TRUE(quick.play.won);
    EXPECT_GE(quick.route.size(), 46u);

    for (const int threads : {1, 2}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        HintLimits limits;
        limits.threads = threads;
        const std::atomic<bool> cancelled{true};
        const Hint stopped = findHint(position, limits, &cancelled);
        EXPECT_EQ(stopped.outcome, Hint::Outcome::NotFound);
        EXPECT_EQ(stopped.limit, SearchResult::Limit::Cancelled);
    }
    HintLimits brief;
    brief.seconds = 0.05;
    const Hint late = findHint(position, brief);
    EXPECT_EQ(late.outcome, Hint::Outcome::NotFound);
    EXPECT_EQ(late.limit, SearchResult::Limit::Time);
    EXPECT_LT(late.seconds, 1.0);
}

TEST(HintSearch, PaceFollowsTheWorldsTick)
{
    // A person's key every 225 ms: three ticks of 75 ms, two of 100 or 150.
    const std::vector<std::pair<int, int>> rows = {{75, 3}, {100, 2}, {150, 2}, {225, 1}, {1000, 1}};
    for (const auto& [tickMs, ticks] : rows) EXPECT_EQ(hintPace(tickMs), ticks) << tickMs << " ms";
}

TEST(SearchThread, DeliversOnlyTheNewestJobsResult)
{
    std::mutex mutex;
    std::condition_variable readyCalled;
    int readies = 0;
    SearchThread thread([&] {
        const std::lock_guard lock(mutex);
        ++readies;
        readyCalled.notify_all();
    });
    const auto readiesReach = [&](int n) {
        std::unique_lock lock(mutex);
        return readyCalled.wait_for(lock, std::chrono::seconds(10), [&] { return readies == n; });
    };
    std::vector<std::string> delivered;
    // The first job runs until it is cancelled; the second takes its place.
    std::atomic<bool> firstRunning{false};
    thread.run([&](const std::atomic<bool>& cancel) -> std::function<void()> {
        firstRunning = true;
        while (!cancel) std::this_thread::yield();
        return [&] { delivered.push_back("first"); };
    });
    while (!firstRunning) std::this_thread::yield();
    thread.run([&](const std::atomic<bool>&) -> std::function<void()> { return [&] { delivered.push_back("second"); }; });
    ASSERT_TRUE(readiesReach(1));
    thread.deliver();
    thread.deliver();
    EXPECT_EQ(delivered, std::vector<std::string>{"second"});
    EXPECT_FALSE(thread.busy());

    // Cancelled before it is delivered, a result never is.
    thread.run([&](const std::atomic<bool>&) -> std::function<void()> { return [&] { delivered.push_back("third"); }; });
    ASSERT_TRUE(readiesReach(2));
    thread.cancel();
    thread.deliver();
    EXPECT_EQ(delivered, std::vector<std::string>{"second"});
}
