// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The level-set checker: what it finds in each kind of faulty file, and where
// (level, layer, row, column, file line and column), and that it refuses
// exactly the files the game refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "checker/level_set_check.h"
#include "levels/level_reader.h"
#include "test_game.h"
#include "tests/fuzz/refusal_agreement.h"

namespace {

// Feeds the checker a table of level sets, each a sound level with one thing spoiled, and compares
// its findings in order with the expected severity, place and words. The helpers build the bytes:
// good() gives the sound level, goodWith() changes cells, withRow() and lostQuote() damage the
// written record. The same table then serves a second test, which runs the game's reader and the
// checker on the same bytes and demands that they agree on what is refused.
constexpr auto E = Severity::Error;
constexpr auto W = Severity::Warning;
constexpr auto N = Severity::Note;
constexpr auto F = Layer::Floor;
constexpr auto O = Layer::Object;

// A level that draws no finding: start at row 1 column 1, a message square
// beside it, the exit at row 1 column 13.
TestLevel good(const std::string& name = "Good")
{
    // A cell is row * 15 + column: 16 is row 1, column 1, and 28 is row 1, column 13.
    return TestLevel{"Read me", name, {{16, "16"}, {28, "17"}}, {{17, "30"}}};
}

using Codes = std::vector<std::pair<int, std::string>>;  // cell -> code

// The good level with some objects and floors changed.
std::string goodWith(const std::string& name, const Codes& objects, const Codes& floors = {})
{
    TestLevel level = good(name);
    // Added after the level's own entries, so for the same cell the later code wins: {16, "00"}
    // takes the character away.
    level.objects.insert(level.objects.end(), objects.begin(), objects.end());
    level.floors.insert(level.floors.end(), floors.begin(), floors.end());
    return level.record();
}

// `record` with the row at file line `line` (2..31) replaced.
std::string withRow(std::string record, int line, const std::string& row)
{
    std::size_t at = 0;
    for (int k = 1; k < line; ++k) at = record.find("\r\n", at) + 2;
    record.replace(at, record.find("\r\n", at) - at, row);
    return record;
}

// `record` with its first `from` written as `to`.
std::string lostQuote(std::string record, const std::string& from, const std::string& to)
{
    // `from` must occur in the record: replace() throws std::out_of_range when find() returns
    // npos.
    return record.replace(record.find(from), from.size(), to);
}

std::string repeat(const std::string& s, int times)
{
    std::string out;
    for (int k = 0; k < times; ++k) out += s;
    return out;
}

struct Expected {
    Severity severity;
    // Counted from 1; 0 for a finding about the file as a whole.
    int level;
    std::optional<Layer> layer;
    // Counted from 0; -1 where the finding names no row or no single column.
    int row, column;
    // Counted from 1; both are 0 where the finding has no place in the file.
    int line, lineColumn;
    const char* says;  // a part of the text
};

struct CheckCase {
    const char* what;
    std::string bytes;
    std::vector<Expected> findings;
    // The name the checker is told, never opened. It matters for the credits token, which is
    // judged by whether the set is the game's own.
    std::string path = {};
};

std::vector<CheckCase> cases()
{
    const std::string level = good().record();
    return {
        {"a good level", level, {}},
        {"a mistyped code", withRow(level, 22, repeat("00", 7) + "7x" + repeat("00", 7)),
         {{E, 1, O, 5, 7, 22, 15, "\"7x\" is not a tile code"}}},
        {"a code with a letter first", withRow(level, 2, "x1" + repeat("21", 14)),
         {{E, 1, F, 0, 0, 2, 1, "\"x1\" is not a tile code"}}},
        {"a short row", withRow(level, 5, repeat("21", 14)),
         {{E, 1, F, 3, -1, 5, 1, "28 characters, not 30: column 14 is incomplete"}}},
        {"a row cut short in the middle of a code", withRow(level, 5, repeat("21", 5) + "2"),
         {{E, 1, F, 3, -1, 5, 1, "11 characters, not 30: columns 5 to 14 are incomplete"}}},
        {"a long row", withRow(level, 31, repeat("00", 16)),
         {{E, 1, O, 14, -1, 31, 1, "32 characters, not 30: the game ignores those after the 30th"}}},
        {"a row with a character outside ASCII", withRow(level, 4, "2\xC3\xA9" + repeat("21", 14)),
         {{E, 1, F, 2, 0, 4, 1, "\"2\xC3\xA9\" is not a tile code"}}},
        {"no character", goodWith("Lost", {{16, "00"}}),
         {{E, 1, {}, -1, -1, 1, 12, "no character"}}},
        {"no exit and no credits token", goodWith("Stuck", {{28, "00"}}),
         {{W, 1, {}, -1, -1, 1, 12, "no exit \"17\" and no credits token \"45\""}}},
        {"a credits token as the only way out",
         goodWith("End", {{28, "00"}}, {{28, "45"}}), {}},
        {"a credits token outside the game's own set",
         goodWith("End", {{28, "00"}}, {{28, "45"}}), {{N, 1, F, 1, 13, 3, 27, "only the game's own set"}},
         "/levels/mine.txt"},
        {"a credits token before the last level of the game's own set",
         goodWith("End", {}, {{28, "45"}}) + good().record(),
         {{N, 1, F, 1, 13, 3, 27, "ends the game before the last level"}}, "/levels/Brimvale.txt"},
        {"the game's own set named without its folder", goodWith("End", {{28, "00"}}, {{28, "45"}}), {},
         "Brimvale.txt"},
        {"an unclosed quote", level + "\"never closed,\r\nstill open", {{E, 0, {}, -1, -1, 32, 1, "never closed"}}},
        {"a message's closing quote lost, three levels",
         lostQuote(level, "\"Read me\",", "\"Read me,") + good("Two").record() + good("Three").record(),
         {{E, 0, {}, -1, -1, 1, 1, "closed only by the one at line 1, column 10, which opens the next item"},
          {E, 0, {}, -1, -1, 63, 12, "31 items left over after level 2"}}},
        {"a name's closing quote lost, three levels",
         lostQuote(level, "\"Good\"", "\"Good") + good("Two").record() + good("Three").record(),
         {{E, 0, {}, -1, -1, 1, 11, "closed only by the one at line 32, column 1, past the end of its line"},
          {E, 0, {}, -1, -1, 93, 1, "1 item left over after level 2"}}},
        {"a message over two lines", lostQuote(level, "\"Read me\"", "\"Read\r\nme\""),
         {{W, 0, {}, -1, -1, 1, 1, "runs over the end of its line to the double quote at line 2, column 3"}}},
        {"no whole level", "\"Read me\",\"Half\"\r\n2121\r\n",
         {{E, 0, {}, -1, -1, 0, 0, "3 items and no whole level"}}},
        {"items left over", level + "\"more\",\"x\"\r\n",
         {{E, 0, {}, -1, -1, 32, 2, "2 items left over after level 1 (a level takes 32)"}}},
        {"a blank line at the end", level + "\r\n", {{N, 0, {}, -1, -1, 32, 1, "1 item with nothing in it"}}},
        {"101 levels",
         [] {
             std::string s;
             for (int k = 1; k <= 101; ++k) s += good("L" + std::to_string(k)).record();
             return s;
         }(),
         {{E, 0, {}, -1, -1, 3101, 2, "the file holds 101 levels; the game plays the first 100 and drops level 101"}}},
        {"a NUL byte", level + std::string("\"a\0b\"", 5),
         {{E, 0, {}, -1, -1, 32, 3, "not a Brimvale level set: it holds NUL bytes"}}},
        {"a control character in a name", good("Be\x07l\x07").record(),
         {{E, 1, {}, -1, -1, 1, 14, "the control character U+0007 is not text (and 1 more on this line)"}}},
        {"no row of 30 digits", "\"Read me\",\"Tiles\"\r\n" + repeat("0102\r\n", 30),
         {{E, 0, {}, -1, -1, 0, 0, "not one row of its levels is 30 digits"}}},
        {"two levels of one name", level + level,
         {{W, 2, {}, -1, -1, 32, 12, "level 1 has the same name, so the password leads only to level 1"}}},
        {"an empty name", good("").record(), {{W, 1, {}, -1, -1, 1, 12, "no name"}}},
        {"a name that ends with a space", good("Gap ").record(), {{N, 1, {}, -1, -1, 1, 12, "ends with a space"}}},
        {"a message with no message square",
         goodWith("Mute", {}, {{17, "21"}}),
         {{W, 1, {}, -1, -1, 1, 2, "the level message can never be read"}}},
        {"a message square with no message",
         [] {
             TestLevel blank = good("Blank");
             // The message square stays on the floor, so the finding points at it and not at the
             // message.
             blank.msg.clear();
             return blank.record();
         }(),
         {{W, 1, F, 1, 2, 3, 5, "shows an empty message"}}},
        {"a wall on both layers",
         goodWith("Walls", {{40, "11"}, {41, "11"}}, {{40, "11"}, {41, "11"}}),
         {{N, 1, F, 2, 10, 4, 21,
           "\"11\" Stone Wall is an object tile, here on the floor layer (2 cells; this is the first)"}}},
        {"a floor on the object layer",
         goodWith("Ice", {{50, "44"}}),
         {{N, 1, O, 3, 5, 20, 11, "\"44\" Icy Floor is a floor tile, here on the object layer"}}},
        {"a pipe on the floor layer",
         goodWith("Pipe", {}, {{50, "48"}}),
         {{N, 1, F, 3, 5, 5, 11, "\"48\" Horizontal Pipe is an object tile, here on the floor layer"}}},
        {"a floor of 00",
         goodWith("Hole", {}, {{50, "00"}}),
         {{W, 1, F, 3, 5, 5, 11, "\"00\" is no floor tile"}}},
        {"two characters",
         goodWith("Twins", {{50, "18"}}),
         {{N, 1, O, 1, 1, 18, 3, "2 characters on the board"}}},
        {"a character that has left its start", goodWith("Off", {{16, "00"}, {17, "18"}}),
         {{N, 1, O, 1, 2, 18, 5, "begins as \"18\""}}},
        {"text after a closing quote", "\"Read me\" and more," + level.substr(level.find(',') + 1),
         {{W, 1, {}, -1, -1, 1, 10, "the game ignores \" and more\" after the closing quote"}}},
        {"Windows-1252", good("Caf\xE9").record(), {{N, 0, {}, -1, -1, 0, 0, "the game reads it as Windows-1252"}}},
    };
}

}  // namespace

TEST(LevelSetCheck, EachFaultIsFoundWithItsPlace)
{
    for (const CheckCase& c : cases()) {
        const LevelSetCheck check = checkLevelSet(c.bytes, c.path);
        // The count must be right before the findings are compared by index. A wrong count ends
        // the whole test, so the message lists what was found instead.
        ASSERT_EQ(check.findings.size(), c.findings.size()) << c.what << ": " << [&] {
            std::string all;
            for (const Finding& f : check.findings) all += "\n  " + formatFinding("set.txt", f).english();
            return all;
        }();
        for (std::size_t k = 0; k < c.findings.size(); ++k) {
            const Finding& got = check.findings[k];
            const Expected& want = c.findings[k];
            SCOPED_TRACE(std::string(c.what) + ": " + formatFinding("set.txt", got).english());
            EXPECT_EQ(got.severity, want.severity);
            EXPECT_EQ(got.level, want.level);
            EXPECT_EQ(got.layer, want.layer);
            EXPECT_EQ(got.row, want.row);
            EXPECT_EQ(got.column, want.column);
            EXPECT_EQ(got.line, want.line);
            EXPECT_EQ(got.lineColumn, want.lineColumn);
            EXPECT_NE(got.text.english().find(want.says), std::string::npos) << "wanted: " << want.says;
        }
    }
}

TEST(LevelSetCheck, FindingsReadAsCompilersWriteThem)
{
    std::string set = good("One").record() + good("Two").record();
    set += withRow(good("Crate Lane").record(), 22, repeat("00", 7) + "7x" + repeat("00", 7));
    const LevelSetCheck check = checkLevelSet(set, "levels/set.txt");
    ASSERT_EQ(check.findings.size(), 1u);
    EXPECT_EQ(check.levels, 3);
    EXPECT_EQ(formatFinding("levels/set.txt", check.findings[0]).english(),
              "levels/set.txt:84:15: error: level 3 \"Crate Lane\", object row 5, column 7: \"7x\" is not a tile code");

    // With no level and no line set, neither appears in the text, just the file's name.
    Finding whole;
    whole.severity = Severity::Note;
    whole.text = "the file is not UTF-8";
    EXPECT_EQ(formatFinding("x.txt", whole).english(), "x.txt: note: the file is not UTF-8");
    Finding named;
    named.level = 2;
    named.levelName = "Two\r\nLines";
    // With a line but no column, one number follows the file name. Line ends in the level's name
    // are spelled out, which keeps the finding on one line.
    named.line = 33;
    named.text = "t";
    EXPECT_EQ(formatFinding("x.txt", named).english(), "x.txt:33: error: level 2 \"Two[U+000D][U+000A]Lines\": t");
    // 61 characters in 63 bytes. The name is cut to 60 characters, not bytes: a cut after 60 bytes
    // would split the first two-byte character.
    named.levelName = std::string(59, 'n') + "\xC3\xA9\xC3\xA9";
    EXPECT_EQ(levelPlace(named).english(), "level 2 \"" + std::string(59, 'n') + "\xC3\xA9...\"");
}

TEST(LevelSetCheck, FilesThatCannotBeReadAreNamedSo)
{
    ScratchDir dir;
    EXPECT_EQ(checkLevelSetFile((dir.path / "absent.txt").string()).unreadable.english(), "no such file");
    EXPECT_EQ(checkLevelSetFile(dir.path.string()).unreadable.english(), "a folder or a device, not a file");
    const FileCheck read = checkLevelSetFile(dir.write("set.txt", good().record()));
    // An empty reason means the file was read, and then `check` holds the result.
    EXPECT_TRUE(read.unreadable.empty());
    EXPECT_EQ(read.check.levels, 1);
}

namespace {

std::string fileText(const std::string& path)
{
    // Binary, so that line ends and NUL bytes arrive unchanged. A file that cannot be opened gives
    // an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// The game refuses a file exactly when the checker finds an error about the
// file as a whole; when it refuses one as no level set, the checker says why
// in the same words. Every level set the tests hold, and the case table.
TEST(LevelSetCheck, RefusesWhatTheGameRefuses)
{
    using Problem = LevelSetRead::Problem;
    std::vector<std::pair<std::string, std::string>> files;  // what, bytes
    const std::filesystem::path root = BRIMVALE_SOURCE_DIR;
    for (const char* folder : {"tests", "assets", "bench"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder))
            if (entry.path().extension() == ".txt") files.emplace_back(entry.path().string(), fileText(entry.path()));
    for (const CheckCase& c : cases()) files.emplace_back(c.what, c.bytes);
    // A program file, to stand for bytes that were never meant as a level set.
    files.emplace_back("/bin/ls", fileText("/bin/ls"));

    // Gathers the outcomes met, so the test fails if the files stop covering one of them. Missing
    // and NotAFile cannot occur here, as the reader is given bytes and not a path.
    std::set<Problem> seen;
    for (const auto& [what, bytes] : files) {
        const LevelSetRead read = readLevelSetBytes(bytes);
        // An empty string means the two agree; otherwise the text itself shows in the failure.
        EXPECT_EQ(refusalDisagreement(read, checkLevelSet(bytes, what)), "") << what;
        seen.insert(read.problem);
    }
    // Among them, files of every kind the game refuses for their content.
    EXPECT_EQ(seen, (std::set<Problem>{Problem::None, Problem::NotText, Problem::UnclosedQuote, Problem::NoWholeLevel,
                                       Problem::NoBoard}));
}
