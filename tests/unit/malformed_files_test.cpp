// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// What the game does with each kind of malformed level-set file: either a
// message that names the file and says what is wrong (then the dialog again),
// or the levels it plays. Only files that are no level sets at all are
// refused for their content: every other fault still plays.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "test_game.h"

namespace {

struct Outcome {
    std::string message;  // the message shown, %F for the path; empty when it plays
    int levels = 0;       // levels played when it plays
    std::string caption;  // caption of level 1
};

struct MalformedCase {
    const char* what;
    std::function<std::string()> content;  // file text; nullptr-like empty function: no file at all
    Outcome outcome;
};

std::string repeat(const std::string& code, int times)
{
    std::string out;
    for (int k = 0; k < times; ++k) out += code;
    return out;
}

// One record: grass floor rows and empty object rows unless `row` is given
// for all thirty; `lead` goes before every item, `end` after each line.
std::string level(const std::string& name, const std::string& end = "\r\n", const std::string& row = "",
                  const std::string& lead = "")
{
    std::array<std::string, 30> rows;
    for (int k = 0; k < 30; ++k) rows[k] = !row.empty() ? row : k < 15 ? repeat("21", 15) : repeat("00", 15);
    return recordText("msg", name, rows, end, lead);
}

Outcome plays(int levels, const std::string& caption) { return {"", levels, caption}; }
Outcome refused(const std::string& message) { return {message, 0, ""}; }

const std::string kTooMany = "The level set \"%F\" holds more than 100 levels. Only the first 100 will be played.";
const std::string kNoWholeLevel = "The level set \"%F\" holds no whole level: a level takes 32 items "
                                  "(a message, a name and 30 rows). Please choose another file.";
const std::string kNotText = "The file \"%F\" is not a Brimvale level set: it holds NUL bytes, so it is not plain "
                             "text (level sets are saved as UTF-8 or Windows-1252). Please choose a level-set file.";
const std::string kNoBoard = "The file \"%F\" is not a Brimvale level set: not one row of its levels is 30 digits, "
                             "so nothing in it is a board. Please choose a level-set file.";

// The message box line of the transcript, with the path put in.
std::string messageLine(std::string message, const std::string& path)
{
    message.replace(message.find("%F"), 2, path);
    std::string escaped;
    for (const char c : message) escaped += c == '"' ? std::string("\\\"") : std::string(1, c);
    return "message info \"Brimvale!\" \"" + escaped + "\"";
}

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Binary bytes in the name and every row but one: the game still plays it.
std::string binaryLevel()
{
    std::array<std::string, 30> rows;
    rows.fill(std::string("\xFE\x80" "7x") + std::string(40, '\x07'));
    rows[0] = repeat("21", 15);
    return recordText("msg", "Bin\x01\xFF", rows);
}

}  // namespace

TEST(MalformedFiles, EachGetsOneClearOutcome)
{
    const MalformedCase cases[] = {
        {"empty file", [] { return std::string(); }, refused(kNoWholeLevel)},
        {"unterminated quote", [] { return level("A") + "\"no end"; },
         refused("The level set \"%F\" ends inside a quoted text: the double quote opened on line 32 is never "
                 "closed. Please choose another file.")},
        {"no whole record", [] { return std::string("\"msg\",\"name\"\r\n212121\r\n"); }, refused(kNoWholeLevel)},
        {"10,000 empty lines", [] { return std::string(10000, '\n'); }, refused(kNoBoard)},
        {"the tile list", [] { return fileText(BRIMVALE_SOURCE_DIR "/assets/Tiles.txt"); }, refused(kNoBoard)},
        {"a program", [] { return fileText("/bin/ls"); }, refused(kNotText)},
        {"a NUL byte in a message", [] { return level("Nul") + std::string("\"\0\"", 3) + std::string(31, ','); },
         refused(kNotText)},
        {"101 records",
         [] {
             std::string s;
             for (int k = 1; k <= 101; ++k) s += level("L" + std::to_string(k));
             return s;
         },
         {kTooMany, 100, "L1"}},
        {"LF-only line ends", [] { return level("Unix", "\n"); }, plays(1, "Unix")},
        {"CR-only line ends", [] { return level("Old Mac", "\r"); }, plays(1, "Old Mac")},
        {"tabs before items", [] { return level("Tabbed", "\r\n", "", "\t \t"); }, plays(1, "Tabbed")},
        {"Windows-1252 name", [] { return level("Caf\xE9"); }, plays(1, "Caf\xC3\xA9")},
        {"binary bytes in rows and name", binaryLevel, plays(1, "Bin\x01\xC3\xBF")},
        {"short and long rows", [] { return level("Ragged", "\r\n", "2121") + level("Long", "\r\n", std::string(500, '1')); },
         plays(2, "Ragged")},
    };
    for (const MalformedCase& c : cases) {
        ScratchDir dir;
        TestGame t;
        const std::string path = dir.write("set.txt", c.content());
        t.view.files.push_back(path);
        t.view.files.push_back(std::nullopt);  // cancel the dialog shown again after a refusal
        t.game.start();
        const GameState& g = t.g();
        if (!c.outcome.message.empty()) {
            EXPECT_TRUE(t.logged(messageLine(c.outcome.message, path))) << c.what;
        }
        if (c.outcome.levels == 0) {
            EXPECT_TRUE(g.ended) << c.what;
            EXPECT_EQ(g.numlevels, 0) << c.what;
            // No level is on the board while the message is shown.
            EXPECT_EQ(g.windows.caption, kNoLevelCaption) << c.what;
            continue;
        }
        EXPECT_FALSE(g.ended) << c.what;
        EXPECT_EQ(g.numlevels, c.outcome.levels) << c.what;
        EXPECT_EQ(g.curlevel, 1) << c.what;
        EXPECT_EQ(g.windows.caption, c.outcome.caption) << c.what;
        for (int cell = 0; cell < kGridCells; ++cell)
            ASSERT_EQ(t.view.pictures[cell], displayPicture(g.board(), cell)) << c.what << " cell " << cell;
    }
}

TEST(MalformedFiles, MissingFilesAndFoldersAreNamed)
{
    ScratchDir dir;
    TestGame t;
    const std::string missing = (dir.path / "absent.txt").string();
    t.view.files = {missing, dir.path.string(), std::nullopt};
    t.game.start();
    EXPECT_TRUE(t.logged("message info \"Brimvale!\" \"The level set \\\"" + missing +
                         "\\\" could not be found. Please choose another file.\""));
    EXPECT_TRUE(t.logged("message info \"Brimvale!\" \"The level set \\\"" + dir.path.string() +
                         "\\\" is a folder or a device, not a file. Please choose a level-set file.\""));
    EXPECT_TRUE(t.g().ended);
}

TEST(MalformedFiles, AVeryLargeFilePlaysItsFirstHundredLevels)
{
    ScratchDir dir;
    std::string one = level("Big");
    std::string text;
    text.reserve(one.size() * 60000);
    for (int k = 0; k < 60000; ++k) text += one;  // about 60 MB
    TestGame t;
    t.view.files = {dir.write("big.txt", text)};
    text.clear();
    t.game.start();
    EXPECT_EQ(t.g().numlevels, 100);
    EXPECT_EQ(t.g().windows.caption, "Big");
    EXPECT_FALSE(t.g().ended);
}
