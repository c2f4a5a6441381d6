// The game as its windows see it: one entry point per event of the main
// window, the help viewer and the credits window. Each entry point ignores
// events that the windows would not deliver (a disabled window's keys, a
// stopped timer's ticks) and anything after the end of the game.
#pragma once

#include <memory>

#include "game/game_input.h"
#include "play/game_state.h"

class Game : public GameInput {
public:
    Game(View& view, RandomSource& random);

    GameState& state() { return *g_; }
    const GameState& state() const override { return *g_; }

    bool start() override;
    void key(int code) override;
    void worldTick() override;
    void holdTick() override;
    void menu(MenuCommand command) override;
    void help(HelpButton button) override;
    void creditsTick() override;
    void creditsEnd() override;
    void closeMain() override;
    void closeCredits() override;
    void holdKeys(const std::array<int, 3>& keys) override;

private:
    template <class Event>
    void run(Event event);

    std::unique_ptr<GameState> g_;
};
