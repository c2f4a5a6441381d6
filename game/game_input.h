// The events a front end delivers to the game, one call each: the game itself
// (Game) takes them, and a session recorder passes them on to it and writes
// each one down. The windows and brimvale-script's replay drive this.
#pragma once

#include <array>

struct GameState;

enum class MenuCommand { Open, Password, Reset, Exit, About, HowToPlay };
enum class HelpButton { Next, Prev, Ok };

class GameInput {
public:
    virtual ~GameInput() = default;

    // The main window loads: the start-up level load. Returns whether the
    // main window is now to be shown: not when the game ended during the load
    // (the file dialog cancelled).
    virtual bool start() = 0;
    virtual void key(int code) = 0;
    virtual void worldTick() = 0;
    virtual void holdTick() = 0;
    virtual void menu(MenuCommand command) = 0;
    virtual void help(HelpButton button) = 0;
    virtual void creditsTick() = 0;
    virtual void creditsEnd() = 0;
    virtual void closeMain() = 0;
    virtual void closeCredits() = 0;
    // The character holds these keys (blue, red, purple) from now on: a game
    // resumed where its player left it, or a best run's start, since keys
    // are kept from level to level.
    virtual void holdKeys(const std::array<int, 3>& keys) = 0;

    // The state the events act on, for a front end to show.
    virtual const GameState& state() const = 0;
};
