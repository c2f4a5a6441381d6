// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A game behind the recorder view, for tests that call procedures directly.
#pragma once

#include <string>
#include <vector>

#include "game/game_events.h"
#include "replay/recorder_view.h"
#include "replay/script_random.h"
#include "tests/support/level_set_text.h"
#include "tests/support/scratch_dir.h"

struct TestGame {
    RecorderView view;
    ScriptRandom random;
    Game game{view, random};
    std::vector<std::string> log;

    TestGame()
    {
        view.write = [this](const std::string& line) { log.push_back(line); };
    }
    GameState& g() { return game.state(); }

    // Starts the game on the level set at `path`.
    void start(const std::string& path)
    {
        view.files.push_back(path);
        game.start();
    }
    bool logged(const std::string& line) const
    {
        for (const auto& l : log)
            if (l == line) return true;
        return false;
    }
};
