// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "solver/live_game.h"

LiveGame::LiveGame(const LevelChoice& level, int ticksPerMove) : level_(level), ticks_(ticksPerMove)
{
    enter();
}

void LiveGame::enter()
{
    // A win that loaded the next level leaves a game that the password box
    // leads back; after the last level or the credits only a new game does.
    const bool goBack = game_ && !state().ended && state().windows.form1Visible;
    if (!goBack) {
        game_ = std::make_unique<Game>(view_, random_, KeepTimeline::No);
        view_.setPath = level_.setPath;
        game_->start();
    }
    // Level 1 is where a new game starts; any other is reached by its name.
    if ((goBack || level_.number > 1) && !state().ended) {
        view_.password = level_.name;
        game_->menu(MenuCommand::Password);
    }
    if (state().ended || state().curlevel != level_.number || state().numlevels != level_.numlevels)
        throw BadLevelInput({BRIMVALE_TEXT("Solver", "%1: level %2 could not be entered again: has the file changed?"),
                             {level_.setPath, std::to_string(level_.number)}});
}

LiveGame::Outcome LiveGame::outcome(unsigned long loadsBefore) const
{
    const GameState& g = state();
    // The last level's win ends the game; the credits token of the own set
    // shows the credits; any other win loads the next level.
    if (g.ended || g.windows.credits.shown) return Outcome::Won;
    if (g.loads == loadsBefore) return Outcome::Playing;
    return g.curlevel == level_.number ? Outcome::Died : Outcome::Won;
}

WinForm LiveGame::winForm() const
{
    if (state().windows.credits.shown) return WinForm::Credits;
    return state().ended ? WinForm::LastLevel : WinForm::NextLevel;
}

LiveGame::Outcome LiveGame::press(Move m)
{
    if (m == Move::Wait) return Outcome::Playing;
    const unsigned long loads = state().loads;
    game_->key(keyOf(m));
    return outcome(loads);
}
