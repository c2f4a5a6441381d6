// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Follows play for the records. It sits between the front end and the game,
// as the session recorder does, and sees every event and every box: it
// counts the key presses and world ticks of the attempt in play, tells the
// records of every level set read, level started, death and win, and (with
// its best runs, best_runs.h) keeps the events of the attempt since the
// level's start as a script, so that a win that beats a best leaves a run
// that proves itself.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>

#include "levels/level_reader.h"
#include "play/random_source.h"
#include "play/view.h"
#include "records/help_kinds.h"
#include "records/records_book.h"
#include "game/game_input.h"
#include "records/best_runs.h"

// The attempt in play: since the level last started.
struct Attempt {
    bool active = false;      // a level of an identified set is in play
    std::string levelDigest;  // of the level in play
    int moves = 0;            // key presses the game took
    std::int64_t ticks = 0;   // world ticks
    HelpSet help = 0;         // help taken so far
    std::array<int, 3> keys{};  // held when it started
};

class PlayTracker : public HelpLog {
public:
    // `book` is told what happens; `view` and `random` are what the game
    // would use untracked; `version` is stamped on every best run.
    PlayTracker(RecordsBook& book, View& view, RandomSource& random, std::string version);
    // With the best runs of `runs`, or none kept when it is null.
    PlayTracker(RecordsBook& book, View& view, RandomSource& random, std::unique_ptr<RunRecorder> runs);
    ~PlayTracker() override;

    // What to build the game with, and where to deliver its events.
    View& view();
    RandomSource& random();
    GameInput& input(GameInput& game);

    const Attempt& attempt() const { return attempt_; }
    // Called after every event that the records took note of (a level
    // started, a win): the front end shows the counts and the notices.
    std::function<void()> changed;
    // Called after every event delivered from outside, and as a box opens
    // within one: the counts may have moved.
    std::function<void()> afterEvent;
    // While held back, the levels that start are not counted: a game resumed
    // goes through level 1 and Password to the level it left, and only that
    // level's start, when play is let go, is an attempt.
    void holdBack(bool on);
    // How a level set's file is read for its digest (tests give bytes).
    std::function<FileBytes(const std::string&)> readFile = readFileBytes;
    // What came of the last win (which bests it beat).
    const WinOutcome& lastWin() const { return lastWin_; }

    void helpUsed(HelpKind kind) override;
    void lastingHelp(HelpKind kind, bool on) override;

    // The best run of the attempt that has just been won: a brimvale-script
    // proof from the level's start to its win, or an empty text when the
    // level cannot be reached so (another level before it has its name, or
    // the name cannot be typed), the run does not replay to the win, or no
    // runs are kept.
    std::string bestRun() const;

private:
    class TrackingView;
    class TrackingInput;
    friend class TrackingView;
    friend class TrackingInput;

    // Around every event; the outermost one's end is where the records learn
    // what it did.
    void beginEvent();
    void endEvent(bool password);
    void noteBox(const std::string& title, const std::string& text, bool infoIcon);
    void startAttempt(bool entered);
    // An undo, rewind or redo went to event `at` of the level's timeline.
    void tookBack(std::optional<HelpKind> help, std::size_t at);
    const GameState& state() const;

    RecordsBook& book_;
    std::unique_ptr<RunRecorder> runs_;
    RandomSource& random_;
    std::unique_ptr<TrackingView> view_;
    std::unique_ptr<TrackingInput> input_;
    GameInput* game_ = nullptr;

    Attempt attempt_;
    HelpSet lasting_ = 0;
    // The moves and ticks as they stood after each event of the timeline.
    std::map<std::size_t, std::pair<int, std::int64_t>> countsAt_;
    int depth_ = 0;
    bool heldBack_ = false;
    bool heldStart_ = false;
    unsigned long loadsBefore_ = 0;
    int levelBefore_ = 0;
    bool fileChosen_ = false;
    // A win seen in the outermost event: the attempt as it was won, and how
    // the game showed it.
    std::optional<Attempt> won_;
    std::string winLine_;
    std::string wonLevelName_;
    int wonLevel_ = 0;
    std::string wonSet_;
    WinOutcome lastWin_;
};
