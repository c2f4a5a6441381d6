// A game behind the recorder view, for tests that call procedures directly.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "screens/game_events.h"
#include "tests/support/level_set_text.h"
#include "tools/script/recorder_view.h"
#include "tools/script/script_random.h"

// A scratch folder that is removed with the test.
struct ScratchDir {
    std::filesystem::path path;
    ScratchDir()
    {
        path = std::filesystem::temp_directory_path() /
               ("brimvale-test-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::create_directories(path);
    }
    ~ScratchDir() { std::filesystem::remove_all(path); }
    std::string write(const std::string& name, const std::string& text) const
    {
        const auto file = path / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }
};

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
