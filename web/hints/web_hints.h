// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Hints in the browser: the Hint button (Help → Hint, F1) asks the solver
// for the way on from the position in play, on a thread of its own beside
// the game. The first time it shows the next move, drawn as an arrow on the
// character; asked again before the player moves, the next few; a third
// time the whole way, drawn as a path and played as a preview on the page.
// What it says shows at the foot of the board. A hint is help, as the
// records keep it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "hints/hint_ladder.h"
#include "hints/hint_position.h"
#include "hints/hint_search.h"
#include "hints/search_thread.h"

class EventQueue;
class GameInput;
class WebView;
struct PageEvent;

class WebHints {
public:
    // A finished search wakes the game's thread through `events`.
    WebHints(WebView& view, EventQueue& events);

    // The game whose position the hints are for (each new game's).
    void drive(GameInput& game);
    // Told whenever a hint is shown.
    std::function<void()> hintShown;

    // The page asked for a hint, or a search has finished.
    void deliver(const PageEvent& event);
    // Before each batch: a move of the player's, or another level, puts the
    // hint away and starts the ladder again.
    void look(bool input);

    // How long a hint may be searched for.
    double seconds = kHintSeconds;

private:
    void ask();
    void found(const Hint& hint);
    void show(HintGrade grade, std::size_t made);
    void say(const std::string& words);
    void clear();

    WebView& view_;
    GameInput* game_ = nullptr;
    SearchThread searches_;
    HintLadder ladder_;
    HintGrade wanted_ = HintGrade::NextMove;
    std::optional<HintPosition> seen_;
    unsigned long seenLoads_ = 0;
    std::optional<Hint> route_;  // the way found last, for the level in play
    std::string off_;            // why there are no hints on this level
    bool shown_ = false;         // a hint or a note is on the page
};
