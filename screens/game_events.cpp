/*
 * Turns window and timer events into calls on the one GameState that the Game owns. An entry point
 * wraps its work in a lambda and hands it to run, which drops it once the game has ended and
 * otherwise calls it with the state. Apart from the start-up load, the lambda first tests the
 * flags of its window or timer and does nothing when they are off. A GameEnded thrown at any depth
 * of a handler stops in run.
 */
#include "screens/game_events.h"

#include "levels/level_flow.h"
#include "levels/level_load.h"
#include "screens/credits_roll.h"
#include "screens/help_viewer.h"
#include "turn/key_dispatch.h"
#include "world/hold_switch.h"
#include "world/world_tick.h"

Game::Game(View& view, RandomSource& random) : g_(std::make_unique<GameState>(view, random)) {}

// A GameEnded leaves the rest of its event undone. Any other exception passes on to the caller.
template <class Event>
void Game::run(Event event)
{
    if (g_->ended) return;
    try {
        event(*g_);
    } catch (const GameEnded&) {
        // The game has ended; the view was told when it happened.
    }
}

void Game::start()
{
    run([](GameState& g) {
        levelload(g);
        // Set after the load, so if the load ends the game the window never counts as visible.
        g.form1Visible = true;
    });
}

void Game::key(int code)
{
    run([code](GameState& g) {
        if (g.form1Visible && g.form1Enabled) keydown(g, code);
    });
}

void Game::worldTick()
{
    run([](GameState& g) {
        if (g.enemyCounterOn) worldtick(g);
    });
}

void Game::holdTick()
{
    run([](GameState& g) {
        if (g.holdSwitchOn) holdswitchtick(g);
    });
}

void Game::menu(MenuCommand command)
{
    run([command](GameState& g) {
        if (!g.form1Visible || !g.form1Enabled) return;
        switch (command) {
        case MenuCommand::Open: open(g); break;
        case MenuCommand::Password: password(g); break;
        case MenuCommand::Reset: reset(g); break;
        case MenuCommand::Exit: exitgame(g);
        case MenuCommand::About:
            g.message("About Brimvale", "Brimvale version 1.0\nMade by the Brimvale team.", false);
            break;
        case MenuCommand::HowToPlay: howtoplay(g); break;
        }
    });
}

void Game::help(HelpButton button)
{
    run([button](GameState& g) {
        // The window's state is tested before the button's own: Next and Prev have a flag each,
        // while OK works whenever the help is open.
        if (!g.help.visible || !g.help.enabled) return;
        switch (button) {
        case HelpButton::Next:
            if (g.help.nxtEnabled) helpnext(g);
            break;
        case HelpButton::Prev:
            if (g.help.prevEnabled) helpprev(g);
            break;
        case HelpButton::Ok: helpok(g); break;
        }
    });
}

void Game::creditsTick()
{
    run([](GameState& g) {
        if (g.credTimerOn) credtick(g);
    });
}

void Game::creditsEnd()
{
    run([](GameState& g) {
        // Needs the finished roll, unlike closeCredits, which ends the game while the lines are
        // still rising.
        if (g.credits.shown && g.credits.finished) g.endGame();
    });
}

void Game::closeMain()
{
    // A disabled window (the help is open) cannot be closed by the player.
    run([](GameState& g) {
        if (g.form1Visible && g.form1Enabled) g.endGame();
    });
}

void Game::closeCredits()
{
    run([](GameState& g) {
        if (g.credits.shown) g.endGame();
    });
}
