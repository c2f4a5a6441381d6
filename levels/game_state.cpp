#include "levels/game_state.h"

void GameState::redraw(int cell)
{
    view.showPicture(cell, displayPicture(board, cell));
}

// A modal box lets other events run before it returns; one of them may have
// ended the game, and then nothing of the waiting event may go on.
void GameState::message(const std::string& title, const std::string& text, bool infoIcon)
{
    view.messageBox(title, text, infoIcon);
    if (ended) throw GameEnded{};
}

std::string GameState::input(const std::string& title, const std::string& prompt)
{
    std::string answer = view.inputBox(title, prompt);
    if (ended) throw GameEnded{};
    return answer;
}

std::string GameState::chooseFile(const std::string& filter)
{
    std::string path = view.fileDialog(filter);
    if (ended) throw GameEnded{};
    return path;
}

void GameState::setCaption(const std::string& text)
{
    caption = text;
    view.setCaption(text);
}

void GameState::setTimer(Timer t, bool running)
{
    switch (t) {
    case Timer::EnemyCounter: enemyCounterOn = running; break;
    case Timer::HoldSwitch: holdSwitchOn = running; break;
    case Timer::CredTimer: credTimerOn = running; break;
    }
    view.setTimer(t, running);
}

void GameState::endGame()
{
    if (!ended) {
        ended = true;
        enemyCounterOn = holdSwitchOn = credTimerOn = false;
        view.endGame();
    }
    throw GameEnded{};
}
