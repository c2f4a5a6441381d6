// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "play/game_state.h"

namespace {

// Cell `cell` of a layer becomes c, and the counts of that layer follow.
void put(std::array<Code, kCells>& layer, std::array<std::uint8_t, kCodeValues>& count, int cell, Code c)
{
    if (cell < kGridCells) {
        --count[layer[cell].value()];
        ++count[c.value()];
    }
    layer[cell] = c;
}

}  // namespace

void GameState::setObject(int cell, Code c)
{
    put(board_.lv1, objectCount_, cell, c);
    redraw(cell);
}

void GameState::setFloor(int cell, Code c)
{
    put(board_.lv0, floorCount_, cell, c);
    redraw(cell);
}

void GameState::setCell(int cell, Code floor, Code object)
{
    put(board_.lv0, floorCount_, cell, floor);
    put(board_.lv1, objectCount_, cell, object);
    redraw(cell);
}

void GameState::placeBoard(const Board& b)
{
    board_ = b;
    recount();
    for (int cell = 0; cell < kGridCells; ++cell) redraw(cell);
}

void GameState::recount()
{
    objectCount_.fill(0);
    floorCount_.fill(0);
    for (int cell = 0; cell < kGridCells; ++cell) {
        ++objectCount_[board_.lv1[cell].value()];
        ++floorCount_[board_.lv0[cell].value()];
    }
}

// A modal box lets other events run before it returns; one of them may have
// ended the game, and then nothing of the waiting event may go on.
void GameState::message(const Message& title, const Message& text, bool infoIcon)
{
    view.messageBox(title, text, infoIcon);
    if (ended) throw GameEnded{};
}

std::string GameState::input(const Message& title, const Message& prompt)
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
    windows.caption = text;
    view.setCaption(text);
}

void GameState::setTimer(Timer t, bool running)
{
    switch (t) {
    case Timer::EnemyCounter: windows.enemyCounterOn = running; break;
    case Timer::HoldSwitch: windows.holdSwitchOn = running; break;
    case Timer::CredTimer: windows.credTimerOn = running; break;
    }
    view.setTimer(t, running);
}

void GameState::endGame()
{
    if (!ended) {
        ended = true;
        windows.enemyCounterOn = windows.holdSwitchOn = windows.credTimerOn = false;
        view.endGame();
    }
    throw GameEnded{};
}
