// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "records/best_runs.h"

#include <cstdio>
#include <sstream>

#include "play/game_state.h"
#include "records/play_tracker.h"
#include "replay/proof_stamp.h"
#include "replay/recorder_view.h"
#include "replay/script_runner.h"
#include "replay/session_recorder.h"

namespace {

// Writes the attempt in play down as a script and proves it by replaying it. The session recorder
// stands between the game and the front end and writes the events into script_, which startAfresh
// empties when an attempt begins. run() puts a head before those events that reaches the level by
// its name, and after them the outcome to expect, then plays the whole text through a
// ScriptRunner. It must be called before the next startAfresh, which throws the events away.
class ProvenRuns : public RunRecorder {
public:
    ProvenRuns(View& view, RandomSource& random, std::string version)
        : version_(std::move(version)), recorder_(script_, view, random)
    {
    }

    View& view() override { return recorder_.view(); }
    RandomSource& random() override { return recorder_.random(); }
    GameInput& input(GameInput& game) override { return recorder_.input(game); }

    void startAfresh() override
    {
        // str() drops the text but leaves the stream's error flags, which clear() resets. Both
        // come before the recorder starts, so that whatever it writes then belongs to the new run.
        script_.str(std::string());
        script_.clear();
        recorder_.startAfresh();
    }

    std::string run(const WonAttempt& won) override
    {
        const GameState& g = won.game;
        const Attempt& a = won.attempt;
        std::ostringstream s;
        s << "# The best run of level " << won.level << ", " << quoted(won.name) << ", of " << won.set << ": "
          << a.moves << (a.moves == 1 ? " key press, " : " key presses, ") << a.ticks
          << (a.ticks == 1 ? " world tick" : " world ticks")
          << (a.help ? ", with help (" + helpSetText(a.help) + ")" : std::string(", without help")) << ".\n";
        s << "# Recorded by Brimvale " << version_ << " from the level's start to its win; brimvale-script replays\n";
        s << "# it to the win, brimvale --replay shows it in the window.\n";
        s << stampLine({won.level, a.levelDigest, version_}) << '\n';
        s << "file " << won.set << '\n';
        s << "start\n";
        // Written only when the attempt began with a count other than zero: {1, 0, 2} gives "keys
        // 1 0 2", and {0, 0, 0} gives no line.
        if (a.keys != std::array<int, 3>{}) s << "keys " << a.keys[0] << ' ' << a.keys[1] << ' ' << a.keys[2] << '\n';
        // The answer stands before the command whose password box it is for.
        s << "answer " << won.name << '\n';
        s << "menu password\n";
        s << "expect state level=" << won.level << '/' << g.numlevels << " caption=" << quoted(won.name) << "\n\n";
        s << script_.str() << '\n';
        s << "expect log " << won.winLine << '\n';
        // The outcome is read from the game as it stands now, so the win must already have taken
        // effect: the end, the credits or the level that followed.
        if (g.ended) s << "expect state ended=1\n";
        else if (g.windows.credits.shown) s << "expect log window Credits show\n";
        else s << "expect state level=" << g.curlevel << '/' << g.numlevels << '\n';
        const std::string run = s.str();

        // Kept only once it has been seen to win.
        std::istringstream in(run);
        std::ostringstream transcript, said;
        ScriptRunner runner("best run", transcript, said);
        // A failed replay gives the empty text, which callers must take as no run; the runner's
        // words say why.
        if (runner.run(in) != 0) {
            std::fprintf(stderr, "brimvale: the run of this win does not replay to the win, so it is not kept: %s",
                         said.str().c_str());
            return {};
        }
        return run;
    }

private:
    std::string version_;
    // Declared before recorder_, which is constructed with it, so it is built first and destroyed
    // last.
    std::ostringstream script_;  // the attempt's events, as the recorder writes them
    SessionRecorder recorder_;
};

}  // namespace

std::unique_ptr<RunRecorder> provenRuns(View& view, RandomSource& random, std::string version)
{
    return std::make_unique<ProvenRuns>(view, random, std::move(version));
}

// Here rather than beside the other constructor, so that a program that keeps
// no runs links none of what makes them.
PlayTracker::PlayTracker(RecordsBook& book, View& view, RandomSource& random, std::string version)
    : PlayTracker(book, view, random, provenRuns(view, random, std::move(version)))
{
}
