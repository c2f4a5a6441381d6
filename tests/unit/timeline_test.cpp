// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The timeline of the level in play from the outside: every random source
// comes back to the same draws, the facts of an attempt count what stands and
// what was taken back, and the play of a level written as a script replays
// from the level's entry to the same board.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>

#include "game/timeline.h"
#include "replay/script_language.h"
#include "replay/script_runner.h"
#include "replay/timeline_script.h"
#include "tests/unit/test_game.h"

namespace {

const std::string kSet = std::string(BRIMVALE_SOURCE_DIR) + "/tests/scripts/timeline/timeline.txt";

std::vector<double> drawsOf(RandomSource& r, int n)
{
    std::vector<double> out;
    for (int k = 0; k < n; ++k) out.push_back(r.draw());
    return out;
}

// The state line and the rows, as `show` writes them.
std::string boardOf(const GameState& g)
{
    std::string out = stateLine(g, 0);
    for (int row = 0; row < kSide; ++row) out += "\n" + rowText(g, row, 0) + " " + rowText(g, row, 1);
    return out;
}

struct Played {
    std::ostringstream out;
    std::ostringstream err;
    ScriptRunner runner{"test", out, err};
    int status = -1;

    explicit Played(const std::string& script)
    {
        std::istringstream in(script);
        status = runner.run(in);
    }
};

}  // namespace

TEST(Timeline, EveryRandomSourceGivesTheSameDrawsFromAStateItSaved)
{
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<RandomSource>()>>> sources = {
        {"the clock's", [] {
             auto r = std::make_unique<ClockRandom>();
             r->reseed();
             return r;
         }},
        {"a script's queue, then its fill", [] {
             auto r = std::make_unique<ScriptRandom>();
             r->decide("0.25 0.5 0.75 0.125");
             r->decide("fill 0.3");
             return r;
         }},
        {"a script's seed", [] {
             auto r = std::make_unique<ScriptRandom>();
             r->decide("seed 99");
             r->decide("0.5");
             return r;
         }},
    };
    for (const auto& [name, make] : sources) {
        const auto r = make();
        r->draw();
        Bytes state;
        r->saveState(state);
        const std::vector<double> first = drawsOf(*r, 6);
        // Another state in between, as a rewind leaves it.
        r->reseed();
        r->draw();
        EXPECT_EQ(r->restoreState(state.data()), state.data() + state.size()) << name;
        EXPECT_EQ(drawsOf(*r, 6), first) << name;
    }
}

namespace {

// A game on the clock's source, on a level where a random enemy walled into
// a corner draws at every world tick.
struct ClockGame {
    ScratchDir dir;
    RecorderView view;
    ClockRandom clock;
    Game game{view, clock};

    ClockGame()
    {
        const TestLevel walk{"", "Walk", {{112, "18"}, {16, "09"}, {1, "11"}, {15, "11"}, {17, "11"}, {31, "11"}}, {}};
        view.write = [](const std::string&) {};
        view.files.push_back(dir.write("walk.txt", levelSetText({walk})));
        game.start();
    }
    Bytes state() const
    {
        Bytes out;
        clock.saveState(out);
        return out;
    }
};

}  // namespace

// The clock's source is reseeded at every level load, so that what it draws
// after a restart does not follow from what it drew before: a rewind past
// the ticks after a restart still gives back its state there.
TEST(Timeline, TheClocksStateComesBackAfterARestart)
{
    ClockGame c;
    c.game.worldTick();
    c.game.key(kKeyR);
    const Bytes restarted = c.state();
    c.game.worldTick();
    c.game.worldTick();
    const Bytes later = c.state();
    ASSERT_NE(later, restarted);
    ASSERT_EQ(c.game.rewind(2).events, 2);
    EXPECT_EQ(c.state(), restarted);
    c.game.redo(2);
    EXPECT_EQ(c.state(), later);
}

// Play goes on from just after a restart, where the step taken back had
// drawn nothing: the state the step kept goes with it, and the new step
// must keep it again.
TEST(Timeline, TheClocksStateComesBackWherePlayWentOnAfterARestart)
{
    ClockGame c;
    c.game.worldTick();
    c.game.key(kKeyR);
    const Bytes restarted = c.state();
    c.game.key(kKeyLeft);
    ASSERT_EQ(c.game.undo(1).events, 1);
    ASSERT_EQ(c.state(), restarted);
    c.game.key(kKeyRight);
    c.game.worldTick();
    c.game.worldTick();
    ASSERT_NE(c.state(), restarted);
    ASSERT_EQ(c.game.rewind(2).events, 2);
    EXPECT_EQ(c.state(), restarted);
}

TEST(Timeline, AScriptsQueueComesBackWithTheState)
{
    ScriptRandom r;
    r.decide("0.1 0.2 0.3");
    Bytes state;
    r.saveState(state);
    r.draw();
    r.decide("none");
    r.restoreState(state.data());
    EXPECT_EQ(r.queued(), 3u);
    EXPECT_EQ(drawsOf(r, 3), (std::vector<double>{0.1, 0.2, 0.3}));
    EXPECT_EQ(r.next(), std::nullopt);
}

TEST(Timeline, FactsCountThePlayAsItStandsAndWhatWasTakenBack)
{
    Played p("file " + kSet +
             "\nrnd fill 0\nstart\nanswer Chase\nmenu password\n"
             // A step, two ticks of which the second kills, three ticks inside the death box.
             "key left\ntick\nduring-box tick 3\ntick\n"
             // Taken back to before the fatal tick, then on again: R, a hold tick.
             "undo\nkey r\nhold\nrewind 2\nredo\n"
             // The About box with two ticks inside it, then a hold rewound.
             "during-box tick 2\nmenu about\nhold\nrewind\n");
    ASSERT_EQ(p.status, 0) << p.err.str();
    const Timeline* t = p.runner.game().timeline();
    ASSERT_NE(t, nullptr);
    const AttemptFacts f = t->facts();
    EXPECT_EQ(f.startedBy, TimelineStart::Password);
    EXPECT_EQ(f.level, 4);
    // Along: key left, tick, R, the ticks in the About box; the holds were
    // rewound and not redone.
    EXPECT_EQ(f.along, (PlayCounts{2, 3, 0, 0, 1}));
    // Played: both keys, the seven world ticks (five in boxes), both holds, the death, R.
    EXPECT_EQ(f.played, (PlayCounts{2, 7, 2, 1, 1}));
    EXPECT_EQ(f.undos, 1);
    EXPECT_EQ(f.rewinds, 3);
    EXPECT_EQ(f.redos, 1);
    EXPECT_TRUE(f.tookBack());
}

TEST(Timeline, AnAttemptEndsWithItsTimelineAndTheNextStartsOnTheNewLevel)
{
    std::ostringstream out;
    std::ostringstream err;
    ScriptRunner runner("test", out, err);
    std::vector<std::pair<AttemptEnd, AttemptFacts>> ended;
    runner.game().attemptEnded = [&ended](const Timeline& t, AttemptEnd how) { ended.push_back({how, t.facts()}); };
    std::istringstream in("file " + kSet + "\nstart\nkey left\nkey right\nkey right\nanswer Chase\nmenu password\n");
    ASSERT_EQ(runner.run(in), 0) << err.str();
    ASSERT_EQ(ended.size(), 2u);
    // The win: three keys, the winning one the last of them.
    EXPECT_EQ(ended[0].first, AttemptEnd::Won);
    EXPECT_EQ(ended[0].second.startedBy, TimelineStart::StartUp);
    EXPECT_EQ(ended[0].second.along.keys, 3);
    // The level won into, left by Password: its one event the password box.
    EXPECT_EQ(ended[1].first, AttemptEnd::Password);
    EXPECT_EQ(ended[1].second.startedBy, TimelineStart::Win);
    EXPECT_EQ(ended[1].second.level, 2);
    EXPECT_EQ(ended[1].second.along, PlayCounts{});
    EXPECT_EQ(runner.game().timeline()->facts().startedBy, TimelineStart::Password);
}

TEST(Timeline, ThePlayOfALevelWrittenAsAScriptReplaysFromItsEntryToTheSameBoard)
{
    // Draws, a box with ticks inside it, a death, a restart, a rewound
    // stretch that the script must leave out, and an answered password box.
    const std::string entry = "file " + kSet + "\nstart\nanswer Busy\nmenu password\n";
    Played p(entry +
             "rnd seed 5\ntick 4\nhold 3\nkey up\ntick 2\nrewind 3\ntick\nanswer Nowhere\nduring-box tick 2\n"
             "menu password\nhold 2\nmenu reset\ntick 5\n");
    ASSERT_EQ(p.status, 0) << p.err.str();
    std::string script = entry;
    for (const std::string& line : timelineScript(*p.runner.game().timeline())) script += line + "\n";
    EXPECT_NE(script.find("during-box tick\n"), std::string::npos) << script;
    EXPECT_NE(script.find("answer Nowhere\n"), std::string::npos) << script;
    EXPECT_NE(script.find("hold 3\n"), std::string::npos) << "runs of lone ticks are one line\n" << script;
    Played again(script);
    ASSERT_EQ(again.status, 0) << again.err.str() << script;
    EXPECT_EQ(boardOf(again.runner.game().state()), boardOf(p.runner.game().state())) << script;
}
