// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The game as its windows see it: one entry point per event of the main
// window, the help viewer and the credits window. Each entry point ignores
// events that the windows would not deliver (a disabled window's keys, a
// stopped timer's ticks) and anything after the end of the game. The events
// of play go on the timeline of the level in play.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "game/game_input.h"
#include "game/timeline.h"
#include "game/timeline_seams.h"
#include "play/game_state.h"

// How an attempt at a level ended: won (the next level, the last level's
// message or the credits), left by Password or Open, or the game ended.
enum class AttemptEnd : std::uint8_t { Won, Password, Open, GameEnded };

// A search plays millions of moves from positions it restores itself and
// keeps no timeline.
enum class KeepTimeline : bool { No, Yes };

class Game : public GameInput {
public:
    Game(View& view, RandomSource& random, KeepTimeline keep = KeepTimeline::Yes);

    GameState& state() { return *g_; }
    const GameState& state() const override { return *g_; }

    bool start() override;
    void key(int code) override;
    void worldTick() override;
    void holdTick() override;
    void menu(MenuCommand command) override;
    void help(HelpButton button) override;
    void creditsTick() override;
    void creditsEnd() override;
    void closeMain() override;
    void closeCredits() override;
    void holdKeys(const std::array<int, 3>& keys) override;

    TakeBack undo(int n) override;
    TakeBack rewind(int n) override;
    TakeBack redo(int n) override;
    const Timeline* timeline() const override { return timeline_.get(); }
    WorldHold& worldHold() override { return hold_; }

    // Called when an attempt at a level ends, with its timeline as it then
    // is (the winning key its last event), before the next level's starts.
    std::function<void(const Timeline& attempt, AttemptEnd how)> attemptEnded;
    // How often the timelines from now on keep the whole position.
    KeyFrameSpacing keyFrameSpacing;

private:
    struct Play {
        PlayKind kind;
        int value;
    };
    // Runs one event; `play` names it when it is an event of play that the
    // game takes now.
    template <class Event>
    void run(std::optional<Play> play, Event event);
    // After an event that was not inside a box: the timeline learns how it
    // ended, and a new level starts a new timeline.
    void afterEvent(std::optional<Play> play, const LevelHistory& before, unsigned long loadsBefore,
                    bool creditsBefore);
    void startTimeline(TimelineStart why);
    void endAttempt(AttemptEnd how);
    template <class Move>
    TakeBack takeBack(Move move);

    KeepTimeline keep_;
    TimelineView view_;
    TimelineRandom random_;
    std::unique_ptr<GameState> g_;
    std::unique_ptr<Timeline> timeline_;
    WorldHold hold_;
    int depth_ = 0;  // events running, inside boxes of one another
};
