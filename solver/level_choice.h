// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The level a search is for, checked before anything is searched: the set
// must be one the game plays, with no error of the checker in the level or
// the whole file; the level must exist, hold a character and be the level its
// name reaches in the password box, since a proof goes there so.
#pragma once

#include <stdexcept>
#include <string>

#include "levels/message.h"

// How a win of the level shows, as its place in the set decides: the next
// level follows, or the last level's own message ends the game, or (the
// game's own set only) the credits token shows the credits.
enum class WinForm { NextLevel, LastLevel, Credits };

struct LevelChoice {
    std::string setPath;  // as the caller gave it
    int number = 0;       // 1..numlevels
    int numlevels = 0;
    std::string name;
};

// Why a search cannot start, in words for the designer: what() in English,
// `why` for a program that words it in the designer's language.
struct BadLevelInput : std::runtime_error {
    explicit BadLevelInput(Message words) : std::runtime_error(words.english()), why(std::move(words)) {}
    Message why;
};


// How a level is given: a number or, when it is none of the set's numbers,
// a name; or a name only (a level named "3" is reached so).
enum class LevelBy { NumberOrName, Name };

// Throws BadLevelInput.
LevelChoice chooseLevel(const std::string& setPath, const std::string& level, LevelBy by = LevelBy::NumberOrName);

// How many levels the set holds, read as the game reads it. Throws
// BadLevelInput when the game would not play the file.
int levelCount(const std::string& setPath);
