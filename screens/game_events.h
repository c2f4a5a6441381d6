// The game as its windows see it: one entry point per event of the main
// window, the help viewer and the credits window. Each entry point ignores
// events that the windows would not deliver (a disabled window's keys, a
// stopped timer's ticks) and anything after the end of the game.
#pragma once

#include <memory>

#include "levels/game_state.h"

enum class MenuCommand { Open, Password, Reset, Exit, About, HowToPlay };
enum class HelpButton { Next, Prev, Ok };

class Game {
public:
    Game(View& view, RandomSource& random);

    GameState& state() { return *g_; }
    const GameState& state() const { return *g_; }

    // The main window loads: the start-up level load. Returns whether the
    // main window is now to be shown: not when the game ended during the load
    // (the file dialog cancelled).
    bool start();
    void key(int code);
    void worldTick();
    void holdTick();
    void menu(MenuCommand command);
    void help(HelpButton button);
    void creditsTick();
    void creditsEnd();
    void closeMain();
    void closeCredits();

private:
    template <class Event>
    void run(Event event);

    std::unique_ptr<GameState> g_;
};
