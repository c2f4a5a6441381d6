// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The events a front end delivers to the game, one call each: the game itself
// (Game) takes them, and a session recorder passes them on to it and writes
// each one down. The windows and brimvale-script's replay drive this.
#pragma once

#include <array>
#include <cstddef>

#include "game/world_hold.h"

struct GameState;
class Timeline;

enum class MenuCommand { Open, Password, Reset, Exit, About, HowToPlay };
enum class HelpButton { Next, Prev, Ok };

// What an undo, a rewind or a redo did.
struct TakeBack {
    // Nothing could be taken back or redone now: no level is in play, a box
    // is open, or the main window takes no keys (the help is open).
    bool refused = false;
    long events = 0;      // how many events it went back, or forward
    std::size_t at = 0;   // then: events played along the timeline
    std::size_t of = 0;   // and events on it (those past `at` can be redone)
};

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

    // Taking moves back along the timeline of the level in play (game/timeline.h):
    // back to just before the n-th last key press, back n events of any kind,
    // forward again n of the steps taken back. Afterwards the world is held
    // (HoldReason::TakenBack) until the next key press.
    virtual TakeBack undo(int n) = 0;
    virtual TakeBack rewind(int n) = 0;
    virtual TakeBack redo(int n) = 0;

    // The state the events act on, for a front end to show.
    virtual const GameState& state() const = 0;
    // The timeline of the level in play: none before a level is on the
    // board, after the game has ended, or in a game that keeps none.
    virtual const Timeline* timeline() const = 0;
    // What a front end asks before it delivers a world or hold-switch tick.
    virtual WorldHold& worldHold() = 0;
};
