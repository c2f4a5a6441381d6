#include "screens/help_viewer.h"

#include "levels/game_state.h"
#include "screens/help_pages.h"

namespace {

void loadhelp(GameState& g)
{
    g.view.helpPage(g.help.helppage, g.help.prevEnabled, g.help.nxtEnabled);
}

// The window's load, the first time it is used.
void helpload(GameState& g)
{
    g.help.loaded = true;
    g.help.prevEnabled = false;
    g.help.nxtEnabled = true;
    g.help.helppage = 1;
    loadhelp(g);
}

}  // namespace

void howtoplay(GameState& g)
{
    g.form1Enabled = false;
    g.window(Window::Form1, WindowAction::Disable);
    if (!g.help.loaded) helpload(g);
    g.help.enabled = true;
    g.window(Window::Form2, WindowAction::Enable);
    g.help.visible = true;
    g.window(Window::Form2, WindowAction::Show);
    g.setTimer(Timer::EnemyCounter, false);
}

void helpnext(GameState& g)
{
    g.help.prevEnabled = true;
    g.help.helppage = g.help.helppage + 1;
    if (g.help.helppage >= kHelpPages) g.help.nxtEnabled = false;
    loadhelp(g);
}

void helpprev(GameState& g)
{
    g.help.nxtEnabled = true;
    g.help.helppage = g.help.helppage - 1;
    if (g.help.helppage <= 1) g.help.prevEnabled = false;
    loadhelp(g);
}

void helpok(GameState& g)
{
    g.help.visible = false;
    g.window(Window::Form2, WindowAction::Hide);
    g.form1Enabled = true;
    g.window(Window::Form1, WindowAction::Enable);
    g.help.enabled = false;
    g.window(Window::Form2, WindowAction::Disable);
    g.window(Window::Form1, WindowAction::Restore);
    g.setTimer(Timer::EnemyCounter, true);
}
