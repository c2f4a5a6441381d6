#include "game/game_events.h"

#include "play/level_flow.h"
#include "play/level_load.h"
#include "screens/credits_roll.h"
#include "screens/help_viewer.h"
#include "turn/key_dispatch.h"
#include "world/hold_switch.h"
#include "world/world_tick.h"

Game::Game(View& view, RandomSource& random) : g_(std::make_unique<GameState>(view, random)) {}

template <class Event>
void Game::run(Event event)
{
    if (g_->ended) return;
    // The two ways an event is abandoned (game_state.h explains them).
    try {
        event(*g_);
    } catch (const LevelReplaced&) {
        // The new level is on the screen; nothing of the event goes on.
    } catch (const GameEnded&) {
        // The game has ended; the view was told when it happened.
    }
}

bool Game::start()
{
    run([](GameState& g) {
        levelLoad(g);
        g.windows.form1Visible = true;
    });
    return g_->windows.form1Visible;
}

void Game::key(int code)
{
    run([code](GameState& g) {
        if (g.windows.form1Visible && g.windows.form1Enabled) keyDown(g, code);
    });
}

void Game::worldTick()
{
    run([](GameState& g) {
        if (g.windows.enemyCounterOn) ::worldTick(g);
    });
}

void Game::holdTick()
{
    run([](GameState& g) {
        if (g.windows.holdSwitchOn) holdSwitchTick(g);
    });
}

void Game::menu(MenuCommand command)
{
    run([command](GameState& g) {
        if (!g.windows.form1Visible || !g.windows.form1Enabled) return;
        switch (command) {
        case MenuCommand::Open: open(g); break;
        case MenuCommand::Password: password(g); break;
        case MenuCommand::Reset: reset(g); break;
        case MenuCommand::Exit: exitGame(g); break;
        case MenuCommand::About:
            g.message("About Brimvale", "Brimvale version 1.0\nMade by the Brimvale team.", false);
            break;
        case MenuCommand::HowToPlay: howToPlay(g); break;
        }
    });
}

void Game::help(HelpButton button)
{
    run([button](GameState& g) {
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
    run([](GameState& g) {
        if (g.windows.credTimerOn) ::creditsTick(g);
    });
}

void Game::creditsEnd()
{
    run([](GameState& g) {
        if (g.windows.credits.shown && g.windows.credits.finished) g.endGame();
    });
}

void Game::closeMain()
{
    // A disabled window (the help is open) cannot be closed by the player.
    run([](GameState& g) {
        if (g.windows.form1Visible && g.windows.form1Enabled) g.endGame();
    });
}

void Game::holdKeys(const std::array<int, 3>& keys)
{
    run([&keys](GameState& g) { g.keys = keys; });
}

void Game::closeCredits()
{
    run([](GameState& g) {
        if (g.windows.credits.shown) g.endGame();
    });
}
