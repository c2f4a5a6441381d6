// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/help_viewer.h"

#include "play/game_state.h"
#include "screens/help_pages.h"

namespace {

void loadhelp(GameState& g)
{
    g.view.helpPage(g.windows.help.helppage, g.windows.help.prevEnabled, g.windows.help.nxtEnabled);
}

// The window's load, the first time it is used.
void loadHelpWindow(GameState& g)
{
    // The flag is not cleared in this code, so the page and button states set here are for the
    // first opening only. Help closed on page 3 opens on page 3 again.
    g.windows.help.loaded = true;
    g.windows.help.prevEnabled = false;
    g.windows.help.nxtEnabled = true;
    g.windows.help.helppage = 1;
    loadhelp(g);
}

}  // namespace

void howToPlay(GameState& g)
{
    g.windows.form1Enabled = false;
    g.window(Window::Form1, WindowAction::Disable);
    if (!g.windows.help.loaded) loadHelpWindow(g);
    g.windows.help.enabled = true;
    g.window(Window::Form2, WindowAction::Enable);
    g.windows.help.visible = true;
    g.window(Window::Form2, WindowAction::Show);
    g.setTimer(Timer::EnemyCounter, false);
}

// Does not check for a last page itself; the caller must test nxtEnabled first. From page 4 it
// goes to 5 and switches Next off, and Prev is on after any step forward.
void helpNext(GameState& g)
{
    g.windows.help.prevEnabled = true;
    g.windows.help.helppage = g.windows.help.helppage + 1;
    if (g.windows.help.helppage >= kHelpPages) g.windows.help.nxtEnabled = false;
    loadhelp(g);
}

// The mirror of helpNext, with prevEnabled as the caller's test: from page 2 it goes to 1 and
// switches Prev off.
void helpPrev(GameState& g)
{
    g.windows.help.nxtEnabled = true;
    g.windows.help.helppage = g.windows.help.helppage - 1;
    if (g.windows.help.helppage <= 1) g.windows.help.prevEnabled = false;
    loadhelp(g);
}

// Each flag in the state is changed together with the matching window action, because the event
// entry points judge by the flags and not by the windows.
void helpOk(GameState& g)
{
    g.windows.help.visible = false;
    g.window(Window::Form2, WindowAction::Hide);
    g.windows.form1Enabled = true;
    g.window(Window::Form1, WindowAction::Enable);
    g.windows.help.enabled = false;
    g.window(Window::Form2, WindowAction::Disable);
    g.window(Window::Form1, WindowAction::Restore);
    g.setTimer(Timer::EnemyCounter, true);
}
