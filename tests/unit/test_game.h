// A game behind the recorder view, for tests that call procedures directly.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "screens/game_events.h"
#include "tools/script/recorder_view.h"
#include "tools/script/script_random.h"

// One level as a level-set record: grass floor, empty object layer, then
// the cells given as {cell, floor code, object code}.
struct TestLevel {
    std::string msg = "Level message";
    std::string name = "Level";
    struct Cell {
        int cell;
        const char* floor;
        const char* object;
    };
    std::vector<Cell> cells;

    std::string record() const
    {
        std::string rows[2][kSide];
        for (int r = 0; r < kSide; ++r) {
            for (int c = 0; c < kSide; ++c) {
                std::string floor = "21", object = "00";
                for (const Cell& x : cells)
                    if (x.cell == r * kSide + c) floor = x.floor, object = x.object;
                rows[0][r] += floor;
                rows[1][r] += object;
            }
        }
        std::string out = "\"" + msg + "\",\"" + name + "\"\r\n";
        for (auto& layer : rows)
            for (auto& row : layer) out += row + "\r\n";
        return out;
    }
};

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
