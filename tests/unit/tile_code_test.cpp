// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The tile code: text tests, the numeric value rule and the display rule.
#include <gtest/gtest.h>

#include "levels/level_data.h"
#include "levels/tile_code.h"

// Pins how a tile code reads as text and as a number, and which picture a board cell shows. Codes
// compare by text, so "5" and "05" differ, while value() takes the digits at the front and gives 0
// when there are none.
TEST(TileCode, NumericValueIsWhatTheLeadingDigitsSpell)
{
    struct Case {
        const char* text;
        int value;
        bool twoDigit;
    };
    const Case cases[] = {
        {"09", 9, true}, {"00", 0, true}, {"99", 99, true}, {"7x", 7, false},
        {"x7", 0, false}, {"7", 7, false}, {"", 0, false}, {"  ", 0, false}, {" 5", 0, false},
    };
    for (const Case& c : cases) {
        const Code code = Code::fromText(c.text);
        EXPECT_EQ(code.value(), c.value) << c.text;
        EXPECT_EQ(code.isTwoDigit(), c.twoDigit) << c.text;
        EXPECT_EQ(code.text(), c.text);
    }
}

TEST(TileCode, EmptyTextFailsEveryTextTest)
{
    const Board board;
    // Index 230 lies past the 15 by 15 cells, 0 to 224. The code read there is empty: its value is
    // 0, as for "00", yet it equals no two-digit code.
    const Code beyond = board.lv1[230];
    EXPECT_NE(beyond, Code("00"));
    EXPECT_EQ(beyond.value(), 0);
    for (int v = 0; v < 100; ++v) EXPECT_FALSE(beyond == Code::of(v));
    EXPECT_NE(Code::fromText("5"), Code("05"));
}

TEST(TileCode, CodesAreAlwaysTwoCharacters)
{
    EXPECT_EQ(Code::of(5).text(), "05");
    EXPECT_EQ(Code::of(98).text(), "98");
    EXPECT_EQ(Code::of(18), Code("18"));
}

TEST(TileCode, NonAsciiCharactersCountAsOneCharacter)
{
    // The literal is split because \xA9 followed directly by 5 would be read as one longer hex
    // escape.
    const Code code = Code::fromText("\xC3\xA9" "5");
    EXPECT_EQ(code.length(), 2);
    EXPECT_EQ(code.value(), 0);
    EXPECT_EQ(code.text(), "?5");
}

TEST(DisplayRule, ObjectOverFloorAndBlackForNonCodes)
{
    Board b;
    b.lv0[3] = "44";
    b.lv1[3] = "00";
    EXPECT_EQ(displayPicture(b, 3), 44);
    b.lv1[3] = "31";
    EXPECT_EQ(displayPicture(b, 3), 31);
    // A one-character object gives picture 0, neither its value 3 nor the floor's 44.
    b.lv1[3] = Code::fromText("3");
    EXPECT_EQ(displayPicture(b, 3), 0);
    b.lv1[3] = "00";
    b.lv0[3] = "00";
    EXPECT_EQ(displayPicture(b, 3), 0);
}
