// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "game/game_events.h"

#include "play/level_flow.h"
#include "play/level_load.h"
#include "screens/credits_roll.h"
#include "screens/help_viewer.h"
#include "turn/key_dispatch.h"
#include "world/hold_switch.h"
#include "world/world_tick.h"

namespace {

// Counts the events running, however one ends.
struct Depth {
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;
    int& depth;
};

}  // namespace

Game::Game(View& view, RandomSource& random, KeepTimeline keep)
    : keep_(keep), view_(view), random_(random), g_(std::make_unique<GameState>(view_, random_))
{
}

template <class Event>
void Game::run(std::optional<Play> play, Event event)
{
    if (g_->ended) return;
    const bool outermost = depth_ == 0;
    const LevelHistory before = g_->history;
    const unsigned long loadsBefore = g_->loads;
    const bool creditsBefore = g_->windows.credits.shown;
    Timeline* const t = timeline_.get();
    {
        Depth depth(depth_);
        if (t && play) {
            if (outermost) t->beginEvent(*g_, play->kind, play->value, view_.cellsDrawn);
            else t->beginInnerEvent(play->kind, play->value);
        }
        // The two ways an event is abandoned (game_state.h explains them).
        try {
            event(*g_);
        } catch (const LevelReplaced&) {
            // The new level is on the screen; nothing of the event goes on.
        } catch (const GameEnded&) {
            // The game has ended; the view was told when it happened.
        } catch (...) {
            // An error from the front end (a script's): the event is not played.
            if (t && play && outermost) t->abandonEvent();
            throw;
        }
        if (t && play && !outermost) t->endInnerEvent();
    }
    if (outermost) afterEvent(play, before, loadsBefore, creditsBefore);
}

void Game::afterEvent(std::optional<Play> play, const LevelHistory& before, unsigned long loadsBefore,
                      bool creditsBefore)
{
    Timeline* const t = timeline_.get();
    if (!t) return;
    const GameState& g = *g_;
    const LevelHistory& now = g.history;
    // Most events leave the level on the board as it was: only a level load
    // counts a death or a restart.
    if (g.loads == loadsBefore) {
        if (play) t->endEvent();
        if (!g.ended && !g.windows.credits.shown) return;
    } else if (play) {
        t->endEvent(static_cast<long>(now.deaths - before.deaths), static_cast<long>(now.restarts - before.restarts));
    }
    const bool won = now.wins != before.wins || (g.windows.credits.shown && !creditsBefore);
    if (g.ended || g.windows.credits.shown) {
        if (won || g.ended) endAttempt(won ? AttemptEnd::Won : AttemptEnd::GameEnded);
        return;
    }
    // Here the event loaded a level.
    switch (now.lastLoad) {
    case LoadCause::Win:
        endAttempt(AttemptEnd::Won);
        startTimeline(TimelineStart::Win);
        break;
    case LoadCause::Password:
        endAttempt(AttemptEnd::Password);
        startTimeline(TimelineStart::Password);
        break;
    case LoadCause::Open:
        endAttempt(AttemptEnd::Open);
        startTimeline(TimelineStart::Open);
        break;
    case LoadCause::StartUp:
    case LoadCause::Death:
    case LoadCause::Restart: break;  // the same level's timeline goes on
    }
}

void Game::startTimeline(TimelineStart why)
{
    if (keep_ == KeepTimeline::No) return;
    timeline_ = std::make_unique<Timeline>(*g_, random_.inner(), why, keyFrameSpacing);
    view_.timeline = random_.timeline = timeline_.get();
}

void Game::endAttempt(AttemptEnd how)
{
    std::unique_ptr<Timeline> ended = std::move(timeline_);
    view_.timeline = random_.timeline = nullptr;
    if (attemptEnded) attemptEnded(*ended, how);
}

bool Game::start()
{
    run(std::nullopt, [](GameState& g) {
        levelLoad(g);
        g.windows.form1Visible = true;
    });
    if (g_->windows.form1Visible && !g_->ended) startTimeline(TimelineStart::StartUp);
    return g_->windows.form1Visible;
}

void Game::key(int code)
{
    // Any key the player presses goes on from a move taken back.
    hold_.keyPressed();
    const bool takes = g_->windows.form1Visible && g_->windows.form1Enabled;
    run(takes ? std::optional<Play>({PlayKind::Key, code}) : std::nullopt, [code, takes](GameState& g) {
        if (takes) keyDown(g, code);
    });
}

void Game::worldTick()
{
    const bool takes = g_->windows.enemyCounterOn;
    run(takes ? std::optional<Play>({PlayKind::WorldTick, 0}) : std::nullopt, [takes](GameState& g) {
        if (takes) ::worldTick(g);
    });
}

void Game::holdTick()
{
    const bool takes = g_->windows.holdSwitchOn;
    run(takes ? std::optional<Play>({PlayKind::HoldTick, 0}) : std::nullopt, [takes](GameState& g) {
        if (takes) holdSwitchTick(g);
    });
}

void Game::menu(MenuCommand command)
{
    const bool takes = g_->windows.form1Visible && g_->windows.form1Enabled;
    // The help and Exit change nothing of the play; the others may (ticks
    // run while the About box or the password box is open).
    const bool play = takes && command != MenuCommand::HowToPlay && command != MenuCommand::Exit;
    run(play ? std::optional<Play>({PlayKind::Menu, static_cast<int>(command)}) : std::nullopt,
        [command, takes](GameState& g) {
            if (!takes) return;
            switch (command) {
            case MenuCommand::Open: open(g); break;
            case MenuCommand::Password: password(g); break;
            case MenuCommand::Reset: reset(g); break;
            case MenuCommand::Exit: exitGame(g); break;
            case MenuCommand::About:
                g.message(BRIMVALE_TEXT("Game", "About Brimvale"),
                          Message(BRIMVALE_TEXT("Game", "Brimvale version %1\nMade by the Brimvale team."), {"1.0"}),
                          false);
                break;
            case MenuCommand::HowToPlay: howToPlay(g); break;
            }
        });
}

void Game::help(HelpButton button)
{
    run(std::nullopt, [button](GameState& g) {
        if (!g.windows.help.visible || !g.windows.help.enabled) return;
        switch (button) {
        case HelpButton::Next:
            if (g.windows.help.nxtEnabled) helpNext(g);
            break;
        case HelpButton::Prev:
            if (g.windows.help.prevEnabled) helpPrev(g);
            break;
        case HelpButton::Ok: helpOk(g); break;
        }
    });
}

void Game::creditsTick()
{
    run(std::nullopt, [](GameState& g) {
        if (g.windows.credTimerOn) ::creditsTick(g);
    });
}

void Game::creditsEnd()
{
    run(std::nullopt, [](GameState& g) {
        if (g.windows.credits.shown && g.windows.credits.finished) g.endGame();
    });
}

void Game::closeMain()
{
    // A disabled window (the help is open) cannot be closed by the player.
    run(std::nullopt, [](GameState& g) {
        if (g.windows.form1Visible && g.windows.form1Enabled) g.endGame();
    });
}

void Game::holdKeys(const std::array<int, 3>& keys)
{
    run(std::nullopt, [&keys](GameState& g) { g.keys = keys; });
    // Held from the level's entry on: no undo takes them away.
    if (timeline_ && timeline_->size() == 0) startTimeline(timeline_->facts().startedBy);
}

void Game::closeCredits()
{
    run(std::nullopt, [](GameState& g) {
        if (g.windows.credits.shown) g.endGame();
    });
}

// ---- taking moves back ----

template <class Move>
TakeBack Game::takeBack(Move move)
{
    TakeBack done;
    // Not inside an event (a box is open), and only where a key would be taken.
    done.refused = g_->ended || depth_ > 0 || !timeline_ || !g_->windows.form1Visible || !g_->windows.form1Enabled;
    if (!done.refused) {
        done.events = move(*timeline_);
        if (done.events != 0) hold_.hold(HoldReason::TakenBack);
    }
    if (timeline_) {
        done.at = timeline_->at();
        done.of = timeline_->size();
    }
    return done;
}

TakeBack Game::undo(int n)
{
    return takeBack([this, n](Timeline& t) { return t.undo(*g_, n); });
}

TakeBack Game::rewind(int n)
{
    return takeBack([this, n](Timeline& t) { return t.rewind(*g_, n); });
}

TakeBack Game::redo(int n)
{
    return takeBack([this, n](Timeline& t) { return t.redo(*g_, n); });
}
