// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The best runs: the attempt in play written down as a brimvale-script
// proof while it is played (through a session recorder of its own between
// the tracker and the front end), so that a win that beats a best leaves a
// run from the level's start that proves itself: it is replayed by
// brimvale-script's runner before it is kept. A front end that keeps no
// runs (the browser's, which cannot watch them) builds its tracker without.
#pragma once

#include <memory>
#include <string>

class GameInput;
class RandomSource;
class View;
struct Attempt;
struct GameState;

// A win as its run is written: the attempt as it was won, and how the game
// went on.
struct WonAttempt {
    const GameState& game;
    const Attempt& attempt;
    int level = 0;
    std::string name;     // the level's
    std::string set;      // the path of its level set
    std::string winLine;  // the win's message as the transcript writes it
};

class RunRecorder {
public:
    virtual ~RunRecorder() = default;
    // Between the tracker and the front end's view, random source and game.
    virtual View& view() = 0;
    virtual RandomSource& random() = 0;
    virtual GameInput& input(GameInput& game) = 0;
    // An attempt starts: its run begins here.
    virtual void startAfresh() = 0;
    // The run of the attempt just won, replayed to its win; an empty text
    // when it does not replay so.
    virtual std::string run(const WonAttempt& won) = 0;
};

// Runs that prove themselves, stamped with the game's `version`.
std::unique_ptr<RunRecorder> provenRuns(View& view, RandomSource& random, std::string version);
