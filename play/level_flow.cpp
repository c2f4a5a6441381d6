// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "play/level_flow.h"

#include <string>

#include "play/game_state.h"
#include "play/level_load.h"

// Moves play between levels and ends it. Restarts, deaths, passwords, newly opened sets and wins
// before the last level all meet in reload, which notes the cause, stops the running timers, has
// levelLoad draw the level and then throws LevelReplaced, so callers get no control back. The load
// raises curlevel by one, so each caller first leaves it one below the level wanted. Exit and the
// last win go to endGame instead.
void allmoved(GameState& g)
{
    g.moved.fill(true);
    g.frozen = true;
}

void resetmoved(GameState& g)
{
    g.moved.fill(false);
    g.frozen = false;
}

void reload(GameState& g, LoadCause why)
{
    g.history.lastLoad = why;
    if (why == LoadCause::Death) ++g.history.deaths;
    if (why == LoadCause::Restart) ++g.history.restarts;
    if (why == LoadCause::Win) ++g.history.wins;
    allmoved(g);
    // Taking the board view down stops its timers: no tick runs until the
    // new level is drawn, not even while the file dialog of Open is shown.
    if (g.windows.enemyCounterOn) g.setTimer(Timer::EnemyCounter, false);
    if (g.windows.holdSwitchOn) g.setTimer(Timer::HoldSwitch, false);
    // If the load has to ask for a file and the dialog is cancelled, GameEnded leaves from here
    // and LevelReplaced is not thrown.
    levelLoad(g);
    throw LevelReplaced{};
}

void reset(GameState& g)
{
    // On level 3 this gives 2, and the load counts back up to 3.
    g.curlevel = g.curlevel - 1;
    reload(g, LoadCause::Restart);
}

void password(GameState& g)
{
    const std::string answer = g.input(
        BRIMVALE_TEXT("Game", "Brimvale: Password Entry"),
        BRIMVALE_TEXT("Game", "Enter a password here. If the name matches the name of a level, you will move to that level."));
    int found = 0;
    // Counting down lets the lowest match win: if levels 2 and 5 share a name, found ends as 2.
    for (int level = g.numlevels; level >= 1; --level)
        if (answer == g.levelrows[level].name) found = level;
    if (found == 0) return;
    g.curlevel = found - 1;
    reload(g, LoadCause::Password);
}

void open(GameState& g)
{
    // An empty levelfile is what makes loadvars ask for a set; curlevel 0 then becomes level 1.
    g.levelfile.clear();
    g.curlevel = 0;
    reload(g, LoadCause::Open);
}

void exitGame(GameState& g)
{
    g.endGame();
}

void death(GameState& g)
{
    g.cue(Cue::Death);
    g.message(kGameTitle, TextKey{kGameTexts, kDeathText}, true);
    g.dead = true;
    g.curlevel = g.curlevel - 1;
    reload(g, LoadCause::Death);
}

void winner(GameState& g)
{
    g.cue(Cue::Win);
    // curlevel stays as it is, since the load's own step leads to the next level.
    if (g.curlevel < g.numlevels) {
        g.message(kGameTitle, TextKey{kGameTexts, kLevelWonText}, false);
        reload(g, LoadCause::Win);
    } else {
        // This branch never reaches reload, which counts the other wins.
        ++g.history.wins;
        g.message(TextKey{kGameTexts, kSetWonTitle},
                  Message(BRIMVALE_TEXT("Game", "You are amazing! You have beaten all of the levels in %1!!!!!"),
                          {g.levelfileShown.empty() ? g.levelfile : g.levelfileShown}),
                  true);
        g.endGame();
    }
}

void finalabout(GameState& g)
{
    if (!isOwnLevelSet(g.levelfile)) return;
    g.cue(Cue::Win);
    g.message(BRIMVALE_TEXT("Game", "Finished!"), TextKey{kGameTexts, kGameFinishedText}, true);
    if (g.windows.holdSwitchOn) g.setTimer(Timer::HoldSwitch, false);
    if (g.windows.enemyCounterOn) g.setTimer(Timer::EnemyCounter, false);
    g.windows.form1Visible = false;
    g.window(Window::Form1, WindowAction::Hide);
    // Loading the credits window starts its timer; then it appears.
    g.windows.credits.risen = 0;
    g.setTimer(Timer::CredTimer, true);
    g.windows.credits.shown = true;
    g.window(Window::Credits, WindowAction::Show);
}
