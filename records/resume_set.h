// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Playing a level set again where its player left it, whatever the front
// end: the file opened (at start-up, skipping the dialog as `brimvale FILE`
// does, or later as Open does), the keys held when that level was entered
// given back, and the level reached as Password reaches it. The front end
// answers the game's file dialog and Password box itself, as a player would.
#pragma once

#include <functional>
#include <string>

class GameInput;
class PlayTracker;
struct GameState;
struct SetRecord;

struct ResumeAnswers {
    // The next file dialog answers `path`, the next input box `text`.
    std::function<void(const std::string& path)> fileDialog;
    std::function<void(const std::string& text)> inputBox;
};

// The level `set` stood at, in the set now in memory: the same level where
// it is now (the file may have changed), else the same number, else 1.
int levelToResume(const GameState& g, const SetRecord& set);

// Plays `set` from `path` (its own, or where the same file is now): `open()`
// opens it through the game's file dialog (the start-up load, or Open) and
// says whether the game is on. Returns whether the game is on afterwards.
bool resumeSet(GameInput& game, PlayTracker& tracker, const SetRecord& set, const std::string& path,
               const ResumeAnswers& answers, const std::function<bool()>& open);
