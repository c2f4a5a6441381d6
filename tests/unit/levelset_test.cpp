// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Checks of the game's own level set, Brimvale.txt: it must read cleanly,
// every level must be well formed and playable to its goal, and across the
// set every kind of tile must appear on the layer where the rules use it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "levels/level_reader.h"

namespace {

constexpr int kRows = 15;
constexpr int kRowChars = 30;

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Level {
    std::string msg, name;
    std::vector<std::string> rows[2];  // floor rows, object rows

    // Code of column c in row r of a layer; rows are checked to be whole first.
    std::string code(int layer, int r, int c) const { return rows[layer][r].substr(2 * c, 2); }
};

std::vector<Level> readSet()
{
    const LevelSetRead read = readLevelSet(BRIMVALE_LEVELSET);
    std::vector<Level> levels(read.numlevels);
    for (int l = 0; l < read.numlevels; ++l) {
        auto item = read.items.begin() + l * kItemsPerLevel;
        levels[l].msg = *item++;
        levels[l].name = *item++;
        for (auto& layer : levels[l].rows)
            for (int r = 0; r < kRows; ++r) layer.push_back(*item++);
    }
    return levels;
}

std::set<int> range(int from, int to)
{
    std::set<int> s;
    for (int v = from; v <= to; ++v) s.insert(v);
    return s;
}

std::set<int> unite(std::initializer_list<std::set<int>> parts)
{
    std::set<int> s;
    for (const auto& p : parts) s.insert(p.begin(), p.end());
    return s;
}

// Floors: the non-solid series, the floor series and the mines (the pipe
// codes 48..56 act only as objects). Objects: everything else except the
// character, which enters a level only through its start square, and the
// explosion, which only ever lasts one tick.
const std::set<int> kFloors = unite({range(21, 30), range(41, 47), range(57, 70)});
const std::set<int> kObjects = unite({range(1, 17), range(19, 20), range(31, 40), range(48, 56), range(71, 97)});

bool twoDigits(const std::string& s)
{
    return s.size() == 2 && std::isdigit(static_cast<unsigned char>(s[0])) &&
           std::isdigit(static_cast<unsigned char>(s[1]));
}

}  // namespace

TEST(GameLevelSet, ReadsToWholeLevelsWithOneItemPerCrLfLine)
{
    const std::string text = fileText(BRIMVALE_LEVELSET);
    ASSERT_FALSE(text.empty()) << BRIMVALE_LEVELSET;
    const ItemScan scan = scanItems(decodeLevelText(text), 0);
    EXPECT_FALSE(scan.unclosedQuote);
    EXPECT_EQ(scan.count % kItemsPerLevel, 0) << "items left over after the last level";
    EXPECT_GE(scan.count / kItemsPerLevel, 30);

    const LevelSetRead read = readLevelSet(BRIMVALE_LEVELSET);
    EXPECT_EQ(read.problem, LevelSetRead::Problem::None);
    EXPECT_FALSE(read.tooManyLevels);
    EXPECT_EQ(read.numlevels, scan.count / kItemsPerLevel);

    // Every line ends in CR LF and holds exactly one item: no commas outside
    // the quoted message and name.
    std::istringstream lines(text);
    std::string line;
    std::int64_t nlines = 0;
    while (std::getline(lines, line)) {
        ++nlines;
        ASSERT_TRUE(!line.empty() && line.back() == '\r') << "line " << nlines << " lacks CR LF";
        line.pop_back();
        if (line.front() == '"') {
            EXPECT_EQ(line.find('"', 1), line.size() - 1) << "line " << nlines;
        } else {
            EXPECT_EQ(line.find(','), std::string::npos) << "line " << nlines;
        }
    }
    EXPECT_EQ(nlines, scan.count);
}

TEST(GameLevelSet, EveryLevelIsWellFormed)
{
    const std::vector<Level> levels = readSet();
    ASSERT_GE(levels.size(), 30u);
    std::set<std::string> names;
    for (std::size_t l = 0; l < levels.size(); ++l) {
        const Level& lv = levels[l];
        const bool last = l + 1 == levels.size();
        SCOPED_TRACE("level " + std::to_string(l + 1) + " \"" + lv.name + "\"");
        EXPECT_FALSE(lv.name.empty());
        EXPECT_LE(lv.name.size(), 24u) << "too long for the caption";
        EXPECT_TRUE(names.insert(lv.name).second) << "name already used: passwords must differ";

        int starts = 0, exits = 0, tokens = 0, messageSquares = 0;
        bool rowsWhole = true;
        for (const auto& layer : lv.rows)
            for (const std::string& row : layer) {
                bool ok = row.size() == kRowChars;
                for (std::size_t k = 0; ok && k < row.size(); k += 2) ok = twoDigits(row.substr(k, 2));
                EXPECT_TRUE(ok) << "row \"" << row << "\" is not 15 two-digit codes";
                rowsWhole = rowsWhole && ok;
            }
        if (!rowsWhole) continue;

        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kRows; ++c) {
                const std::string floor = lv.code(0, r, c), object = lv.code(1, r, c);
                const int f = std::stoi(floor), o = std::stoi(object);
                const std::string at = " at row " + std::to_string(r) + " col " + std::to_string(c);
                EXPECT_TRUE(o == 0 || kObjects.count(o)) << object << " is not an object" << at;
                // An object code on the floor layer is allowed only under the
                // same code: such a solid withstands explosions.
                EXPECT_TRUE(kFloors.count(f) || (kObjects.count(f) && floor == object))
                    << floor << " may not stand on the floor layer" << at;
                starts += object == "16";
                exits += object == "17";
                tokens += floor == "45";
                messageSquares += floor == "30";
            }
        }
        EXPECT_EQ(starts, 1) << "start squares";
        if (last) {
            EXPECT_EQ(tokens, 1) << "the last level's goal is the credits token";
        } else {
            EXPECT_GE(exits, 1) << "exits";
            EXPECT_EQ(tokens, 0) << "the credits token belongs to the last level";
        }
        if (messageSquares > 0) {
            EXPECT_FALSE(lv.msg.empty()) << "a message square with no message";
        }
    }
}

TEST(GameLevelSet, UsesEveryTileOnItsLayer)
{
    const std::vector<Level> levels = readSet();
    std::set<std::string> used[2];
    bool solidInFloor = false;
    for (const Level& lv : levels)
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kRows; ++c) {
                const std::string floor = lv.code(0, r, c), object = lv.code(1, r, c);
                used[0].insert(floor);
                used[1].insert(object);
                solidInFloor = solidInFloor || (floor == object && object != "00");
            }

    // Everything but the character (it enters through its start square) and
    // the explosion (it lasts one tick) on the object layer; every floor.
    const std::set<int> wanted[2] = {kFloors, kObjects};
    for (int layer = 0; layer < 2; ++layer)
        for (int v : wanted[layer]) {
            char code[3];
            std::snprintf(code, sizeof code, "%02d", v);
            EXPECT_TRUE(used[layer].count(code)) << code << " never appears on layer lv" << layer;
        }
    EXPECT_TRUE(solidInFloor) << "no solid set into the floor anywhere";
}

TEST(GameLevelSet, EveryLevelHasAProofThatGoesToIt)
{
    const std::vector<Level> levels = readSet();
    for (std::size_t l = 0; l < levels.size(); ++l) {
        char file[48];
        std::snprintf(file, sizeof file, "level_%02zu.script", l + 1);
        const std::string proof = fileText(std::string(BRIMVALE_LEVELSET_PROOFS) + "/" + file);
        SCOPED_TRACE(file);
        ASSERT_FALSE(proof.empty()) << "missing";
        if (l > 0) {
            EXPECT_NE(proof.find("\nanswer " + levels[l].name + "\n"), std::string::npos);
        }
        EXPECT_NE(proof.find("caption=\"" + levels[l].name + "\""), std::string::npos);
    }
}
