// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The game's Qt-free texts: a pattern's arguments filled in one pass, a
// counted text's singular, nested messages, and a decimal number written
// with a point whatever the locale: the English words every transcript and
// every test reads.
#include <gtest/gtest.h>

#include "levels/message.h"
#include "tests/support/comma_locale.h"

TEST(Message, PatternsAreFilledInOnePass)
{
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        long long count;
        const char* want;
    };
    const Case cases[] = {
        {"level %1 \"%2\"", {"3", "Crate Lane"}, -1, "level 3 \"Crate Lane\""},
        {"level %1 has the same name, so the password leads only to level %1", {"2"}, -1,
         "level 2 has the same name, so the password leads only to level 2"},
        // An argument's own marks are words, not places for arguments.
        {"the game ignores \"%1\" after %2", {"%2 and %n", "x"}, 4, "the game ignores \"%2 and %n\" after x"},
        // A mark with no argument to fill, and a lone "%", stay as they are.
        {"50 % of %1, %3, %n%", {"a"}, -1, "50 % of a, %3, %n%"},
        {"%n items, %1", {"b"}, 12, "12 items, b"},
    };
    for (const Case& c : cases) EXPECT_EQ(fillPattern(c.pattern, c.args, c.count), c.want) << c.pattern;
}

TEST(Message, EnglishIsTheTextTheGameAlwaysWrote)
{
    const CountedKey items = BRIMVALE_COUNTED("Test", "%n items", "%n item");
    EXPECT_EQ(Message(items, 1).english(), "1 item");
    EXPECT_EQ(Message(items, 0).english(), "0 items");
    EXPECT_EQ(Message(items, 2).english(), "2 items");
    // Nested messages are worded the same way; verbatim words stay as they are.
    const Message nested(BRIMVALE_TEXT("Test", "the last level is incomplete: %1 left over after level %2"),
                         {Message(items, 1), std::string("7")});
    EXPECT_EQ(nested.english(), "the last level is incomplete: 1 item left over after level 7");
    EXPECT_EQ(Message("caf\xc3\xa9 %1").english(), "caf\xc3\xa9 %1");
    EXPECT_TRUE(Message().empty());
    EXPECT_FALSE(Message(BRIMVALE_TEXT("Test", "x")).empty());
    EXPECT_EQ(Message::decimal(0.126, 2).english(), "0.13");
    EXPECT_EQ(Message::decimal(1234.5, 1).english(), "1234.5");
}

// The English words write a decimal point in every locale, a windowed
// program's comma locale too.
TEST(Message, DecimalsKeepTheirPointInEveryLocale)
{
    std::string written;
    if (!inCommaLocale([&] { written = Message(BRIMVALE_TEXT("Test", "%1 s"), {Message::decimal(2.25, 2)}).english(); }))
        GTEST_SKIP() << "no comma locale named in BRIMVALE_COMMA_LOCALE";
    EXPECT_EQ(written, "2.25 s");
}
