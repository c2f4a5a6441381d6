// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The item syntax of level-set files, their decoding, and the files the
// game refuses.
#include <filesystem>

#include <gtest/gtest.h>

#include "levels/level_reader.h"
#include "levels/text_lines.h"
#include "test_game.h"

namespace {

// Checks the way from a file's bytes to a level set: splitting text into items, finding their
// places, turning offsets into lines and columns, decoding to UTF-8, and accepting or refusing the
// whole file. The syntax tests call the scanner on short strings, while the file tests write to a
// scratch folder or pass bytes straight to the reader. This helper's limit of 1000 items lies far
// above what its cases hold, so nothing is cut off there.
std::vector<std::string> items(const std::string& text)
{
    return scanItems(text, 1000).items;
}

}  // namespace

TEST(ItemSyntax, SeparatorsQuotesAndSpaces)
{
    using V = std::vector<std::string>;
    struct Case {
        const char* text;
        V want;
    };
    // A line end separates items as a comma does, and CR LF counts once. So a blank line between
    // two lines gives an empty item, but the line end that closes the text starts no further one.
    // Inside quotes, commas and line ends belong to the item.
    const Case cases[] = {
        {"a,b\r\nc", V{"a", "b", "c"}},
        {"a\nb\rc", V{"a", "b", "c"}},
        {"\"hello, world\",x", V{"hello, world", "x"}},
        {"\"quoted\" junk after,x", V{"quoted", "x"}},
        {"   lead,\t\ttabbed", V{"lead", "tabbed"}},
        {"trail   ,x", V{"trail", "x"}},
        {"a,,b", V{"a", "", "b"}},
        {"a,  ,b", V{"a", "", "b"}},
        {"a\r\n\r\nb", V{"a", "", "b"}},
        {"0021,0100", V{"0021", "0100"}},
        {"a\r\n", V{"a"}},
        {"\"two\r\nlines\"", V{"two\r\nlines"}},
        {"in side spaces ,x", V{"in side spaces", "x"}},
    };
    for (const Case& c : cases) EXPECT_EQ(items(c.text), c.want) << c.text;
}

TEST(ItemSyntax, AnUnclosedQuoteIsReportedWhereItOpened)
{
    // The comma after the opening quote separates nothing, as the quote runs to the end. The quote
    // itself is at offset 2, after "a,".
    const ItemScan scan = scanItems("a,\"never closed, at all\r\n", 10);
    EXPECT_TRUE(scan.unclosedQuote);
    EXPECT_EQ(scan.quoteOffset, 2u);
}

TEST(ItemSyntax, PlacesPointAtEachValue)
{
    const std::string text = "ab ,\"q, r\" tail\r\n  x\n\"\"";
    std::vector<ItemPlace> places;
    const ItemScan scan = scanItems(text, 10, &places);
    ASSERT_EQ(places.size(), scan.items.size());
    ASSERT_EQ(places.size(), 4u);
    // A place covers the value alone, without quotes or padding: the second item starts at offset
    // 5, just after its quote at 4, and is 4 bytes long.
    for (std::size_t k = 0; k < places.size(); ++k)
        EXPECT_EQ(text.substr(places[k].start, places[k].size), scan.items[k]) << k;
    EXPECT_FALSE(places[0].quoted);
    EXPECT_TRUE(places[1].quoted);
    EXPECT_EQ(places[1].skipped, 5u);  // " tail" after the closing quote
    EXPECT_EQ(places[2].start, 19u);
    EXPECT_TRUE(places[3].quoted);
    EXPECT_EQ(places[3].size, 0u);
}

TEST(TextPositions, LinesEndAtEveryKindOfLineEndAndColumnsCountCharacters)
{
    const std::string text = "ab\r\ncd\ref\ng\xC3\xA9h\r\r\n";
    const TextLines lines(text);
    struct Case {
        std::size_t offset;
        int line, column;
    };
    const Case cases[] = {
        {0, 1, 1}, {1, 1, 2}, {2, 1, 3}, {4, 2, 1}, {6, 2, 3}, {7, 3, 1}, {10, 4, 1}, {13, 4, 3}, {14, 4, 4}, {16, 5, 2}, {17, 6, 1},
    };
    for (const Case& c : cases) {
        const TextPosition at = lines.at(c.offset);
        EXPECT_EQ(at.line, c.line) << c.offset;
        EXPECT_EQ(at.column, c.column) << c.offset;
    }

    // A line of many thousand two-byte characters: columns still count them.
    std::string wide = "a\n";
    for (int k = 0; k < 5000; ++k) wide += "\xC3\xA9";
    wide += "x";
    const TextLines wideLines(wide);
    EXPECT_EQ(wideLines.at(wide.size() - 1).column, 5001);
    EXPECT_EQ(wideLines.at(2 + 2 * 2048).column, 2049);
    EXPECT_EQ(wideLines.at(wide.size()).column, 5002);
    EXPECT_EQ(wideLines.lineAt(wide.size()), 2);
}

TEST(ItemSyntax, CountsEveryItemButKeepsOnlyTheFirst)
{
    const ItemScan scan = scanItems("1,2,3,4,5", 2);
    EXPECT_EQ(scan.count, 5);
    EXPECT_EQ(scan.items, (std::vector<std::string>{"1", "2"}));
}

TEST(Decoding, Utf8StaysAndWindows1252IsConverted)
{
    EXPECT_EQ(decodeLevelText("caf\xC3\xA9"), "caf\xC3\xA9");
    // A lone E9 before a space is not valid UTF-8, so the whole text is read as Windows-1252,
    // where byte 80 is the euro sign.
    EXPECT_EQ(decodeLevelText("caf\xE9 \x80"), "caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(decodeLevelText("\xEF\xBB\xBFname"), "name");
}

TEST(LevelSetFile, WholeRecordsOnly)
{
    ScratchDir dir;
    const TestLevel level;
    // 64 items and an empty last line: 65 items, two levels.
    const auto two = readLevelSet(dir.write("two.txt", level.record() + level.record() + "\r\n"));
    EXPECT_EQ(two.problem, LevelSetRead::Problem::None);
    EXPECT_EQ(two.numlevels, 2);
    EXPECT_FALSE(two.tooManyLevels);
    // The 65th item begins no whole level and is dropped.
    EXPECT_EQ(two.items.size(), 64u);
}

TEST(LevelSetFile, MoreThanAHundredLevelsKeepsTheFirstHundred)
{
    ScratchDir dir;
    std::string text;
    for (int k = 0; k < 101; ++k) text += TestLevel{"m", "L" + std::to_string(k + 1), {}, {}}.record();
    const auto read = readLevelSet(dir.write("many.txt", text));
    EXPECT_EQ(read.problem, LevelSetRead::Problem::None);
    EXPECT_EQ(read.numlevels, 100);
    EXPECT_TRUE(read.tooManyLevels);
    // The name is the second item of a record, so level 100's is item 99 * 32 + 1 = 3169, counted
    // from 0.
    EXPECT_EQ(read.items[99 * kItemsPerLevel + 1], "L100");
}

TEST(LevelSetFile, FilesThatCannotBePlayed)
{
    using P = LevelSetRead::Problem;
    ScratchDir dir;
    EXPECT_EQ(readLevelSet((dir.path / "absent.txt").string()).problem, P::Missing);
    EXPECT_EQ(readLevelSet(dir.path.string()).problem, P::NotAFile);
    // A device without an end: it has to be refused before anything tries to read it through.
    EXPECT_EQ(readLevelSet("/dev/zero").problem, P::NotAFile);
    EXPECT_EQ(readLevelSet(dir.write("empty.txt", "")).problem, P::NoWholeLevel);
    EXPECT_EQ(readLevelSet(dir.write("short.txt", "a,b,c\r\n")).problem, P::NoWholeLevel);
    const auto quote = readLevelSet(dir.write("quote.txt", TestLevel{}.record() + "\"open"));
    EXPECT_EQ(quote.problem, P::UnclosedQuote);
    EXPECT_EQ(quote.quoteLine, 32);  // after one record of 31 lines
}

TEST(LevelSetFile, FilesThatAreNoLevelSets)
{
    using P = LevelSetRead::Problem;
    const std::string level = TestLevel{}.record();
    std::string shortRows = level;
    // A shortened row no longer matches the search, so the loop ends once all such rows are
    // replaced.
    for (std::size_t at; (at = shortRows.find("212121212121212121212121212121")) != std::string::npos;)
        shortRows.replace(at, 30, "2121212121212121212121212121");
    for (std::size_t at; (at = shortRows.find("000000000000000000000000000000")) != std::string::npos;)
        shortRows.replace(at, 30, "0000");
    struct Case {
        const char* what;
        std::string bytes;
        P problem;
    };
    // The cases also fix the order of the checks: NUL bytes come before an unclosed quote, and too
    // few items for a level before the search for a row of 30 digits.
    const Case cases[] = {
        {"a NUL byte anywhere", level + std::string(1, '\0'), P::NotText},
        {"a NUL byte before an unclosed quote", std::string(1, '\0') + "\"", P::NotText},
        {"no row of 30 digits", shortRows, P::NoBoard},
        {"no row of 30 digits in any level", shortRows + shortRows, P::NoBoard},
        {"one row of 30 digits is enough", shortRows + TestLevel{}.record(), P::None},
        {"a row longer than 30 that begins with 30 digits", shortRows + "\"m\",\"n\"\r\n" + std::string(31, '7') + "\r\n" +
             std::string(29, ','), P::None},
        {"thirty digits past the hundredth level do not count",
         [&] {
             std::string s;
             for (int k = 0; k < 100; ++k) s += shortRows;
             // The one level with full rows is the 101st, past those the game keeps.
             return s + level;
         }(),
         P::NoBoard},
        {"no whole level is judged first", "\"m\",\"n\"", P::NoWholeLevel},
    };
    for (const Case& c : cases) EXPECT_EQ(readLevelSetBytes(c.bytes).problem, c.problem) << c.what;
}

TEST(LevelSetFile, MessagesNameTheFile)
{
    LevelSetRead read;
    read.problem = LevelSetRead::Problem::NoWholeLevel;
    const std::string text = problemMessage("/tmp/x.txt", read).english();
    EXPECT_NE(text.find("\"/tmp/x.txt\""), std::string::npos);
    EXPECT_NE(text.find("no whole level"), std::string::npos);
}

TEST(LevelSetFile, WholePathAsTheStandardLibraryMakesIt)
{
    // The paths are made absolute but not tidied, so "./" and "../" stay in them; the files need
    // not exist.
    const char* paths[] = {"Brimvale.txt", "sets/mine.txt", "/tmp/x.txt", "./a.txt", "../b.txt", "/"};
    for (const std::string path : paths)
        EXPECT_EQ(wholePath(path), std::filesystem::absolute(path).string()) << '"' << path << '"';
}
