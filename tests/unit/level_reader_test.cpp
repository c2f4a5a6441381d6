// The item syntax of level-set files, their decoding, and the files the
// game refuses.
#include <gtest/gtest.h>

#include "levels/level_reader.h"
#include "test_game.h"

namespace {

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

TEST(ItemSyntax, AnUnclosedQuoteIsReported)
{
    const ItemScan scan = scanItems("a,\"never closed, at all\r\n", 10);
    EXPECT_TRUE(scan.unclosedQuote);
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
    EXPECT_EQ(read.items[99 * kItemsPerLevel + 1], "L100");
}

TEST(LevelSetFile, FilesThatCannotBePlayed)
{
    using P = LevelSetRead::Problem;
    ScratchDir dir;
    EXPECT_EQ(readLevelSet((dir.path / "absent.txt").string()).problem, P::Missing);
    EXPECT_EQ(readLevelSet(dir.path.string()).problem, P::NotAFile);
    EXPECT_EQ(readLevelSet("/dev/zero").problem, P::NotAFile);
    EXPECT_EQ(readLevelSet(dir.write("empty.txt", "")).problem, P::NoWholeLevel);
    EXPECT_EQ(readLevelSet(dir.write("short.txt", "a,b,c\r\n")).problem, P::NoWholeLevel);
    EXPECT_EQ(readLevelSet(dir.write("quote.txt", TestLevel{}.record() + "\"open")).problem, P::UnclosedQuote);
}

TEST(LevelSetFile, MessagesNameTheFile)
{
    const std::string text = problemMessage("/tmp/x.txt", LevelSetRead::Problem::NoWholeLevel);
    EXPECT_NE(text.find("\"/tmp/x.txt\""), std::string::npos);
    EXPECT_NE(text.find("no whole level"), std::string::npos);
}
