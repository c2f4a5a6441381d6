// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "bench_support.h"

#include <fstream>

#include "play/level_load.h"

double SequenceRandom::draw()
{
    // Each draw steps the state by three shift-xors, which never turn a nonzero state into zero; a
    // zero state would stay zero for good.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    // Dropping 11 of the 64 bits leaves 53, as many as a double holds exactly, so the result lies
    // in [0, 1) and never rounds up to 1.
    return static_cast<double>(state_ >> 11) * 0x1.0p-53;
}

Board boardFromRows(const char* const floor[kSide], const char* const objects[kSide])
{
    Board b;
    for (int row = 0; row < kSide; ++row)
        for (int col = 0; col < kSide; ++col) {
            const int cell = kSide * row + col;
            // Two characters make one cell: column 3 reads characters 6 and 7 of its row.
            b.lv0[cell] = Code::fromText(std::string_view(floor[row]).substr(2 * col, 2));
            b.lv1[cell] = Code::fromText(std::string_view(objects[row]).substr(2 * col, 2));
        }
    return b;
}

std::string ownLevelSetPath() { return BRIMVALE_OWN_LEVEL_SET; }
std::string busyBoardPath() { return BRIMVALE_BUSY_BOARD; }

void loadLevelSet(GameState& g, BenchView& view, const std::string& path)
{
    view.chosenFile = path;
    // With no file name kept, levelLoad asks the view's dialog, which answers with chosenFile; so
    // view must be the one g was built on.
    g.levelfile.clear();
    g.curlevel = 0;
    levelLoad(g);
}

namespace {

bool acts(Code c)
{
    const int v = c.value();
    return (v >= 1 && v <= 10) || (v >= 71 && v <= 84) || (v >= 88 && v <= 91);
}

}  // namespace

int busyness(const StoredLevel& level)
{
    int score = 0;
    for (const Code c : level.layer[1]) {
        // An empty cell scores 0, a still object 1 and an acting one 2.
        if (c != "00") ++score;
        if (acts(c)) ++score;
    }
    return score;
}

int busiestLevel(const GameState& g)
{
    int best = 1;
    // Levels count from 1, and only a higher score replaces the best: scores 40, 55, 55 give level
    // 2.
    for (int level = 2; level <= g.numlevels; ++level)
        if (busyness(g.levelrows[level]) > busyness(g.levelrows[best])) best = level;
    return best;
}

int playBusiestLevel(GameState& g, BenchView& view)
{
    loadLevelSet(g, view, ownLevelSetPath());
    const int level = busiestLevel(g);
    // One less, because levelLoad moves on to the level after curlevel.
    g.curlevel = level - 1;
    levelLoad(g);
    return level;
}

namespace {

std::string quoted(const std::string& text) { return '"' + text + '"'; }

std::string rowText(const std::array<Code, kGridCells>& layer, int row)
{
    std::string text;
    for (int col = 0; col < kSide; ++col) text += layer[kSide * row + col].text();
    return text;
}

}  // namespace

void writeLevelSet(const std::filesystem::path& path, int count)
{
    BenchView view;
    SequenceRandom random;
    GameState own(view, random);
    loadLevelSet(own, view, ownLevelSetPath());
    // Binary mode keeps the written CR LF as it is on every platform.
    std::ofstream out(path, std::ios::binary);
    for (int n = 0; n < count; ++n) {
        // Wraps round the set, which must not be empty: with 30 levels, n = 30 takes level 1
        // again.
        const StoredLevel& level = own.levelrows[1 + n % own.numlevels];
        out << quoted(level.msg) << "," << quoted(level.name + " " + std::to_string(n + 1)) << "\r\n";
        for (const auto& layer : level.layer)
            for (int row = 0; row < kSide; ++row) out << rowText(layer, row) << "\r\n";
    }
}
