// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Every tile that points turns into the tile pointing the turned way; the
// rest stay as they are.
#include <gtest/gtest.h>

#include <set>

#include "editor/tile_turns.h"

namespace {

struct Turned {
    const char* code;
    const char* clockwise;
    const char* mirrorLeftRight;
    const char* mirrorUpDown;
};

// Written out from the tile list: a truck keeps its wall on its own side, so
// a mirror makes a right-hand truck a left-hand one.
const Turned kTurned[] = {
    {"01", "04", "02", "01"}, {"02", "03", "01", "02"}, {"03", "01", "03", "04"}, {"04", "02", "04", "03"},  // cannons
    {"05", "08", "06", "05"}, {"06", "07", "05", "06"}, {"07", "05", "07", "08"}, {"08", "06", "08", "07"},  // balls
    {"48", "49", "48", "48"}, {"49", "48", "49", "49"}, {"50", "50", "50", "50"},                            // pipes
    {"51", "52", "52", "54"}, {"52", "53", "51", "53"}, {"53", "54", "54", "52"}, {"54", "51", "53", "51"},
    {"55", "56", "56", "56"}, {"56", "55", "55", "55"},
    {"57", "59", "57", "60"}, {"58", "57", "59", "58"}, {"59", "60", "58", "59"}, {"60", "58", "60", "57"},  // arrows
    {"61", "62", "61", "61"}, {"62", "61", "62", "62"},
    {"63", "64", "64", "66"}, {"64", "65", "63", "65"}, {"65", "66", "66", "64"}, {"66", "63", "65", "63"},
    {"67", "68", "68", "68"}, {"68", "67", "67", "67"},
    {"71", "74", "76", "75"}, {"72", "73", "75", "76"}, {"73", "71", "77", "78"}, {"74", "72", "78", "77"},  // trucks
    {"75", "78", "72", "71"}, {"76", "77", "71", "72"}, {"77", "75", "73", "74"}, {"78", "76", "74", "73"},
    {"81", "82", "81", "81"}, {"82", "81", "82", "82"},                                                      // holes
    {"88", "90", "88", "89"}, {"89", "91", "89", "88"}, {"90", "89", "91", "90"}, {"91", "88", "90", "91"},  // rocks
};

}  // namespace

TEST(TileTurns, EveryPointingTileTurnsIntoItsTurnedForm)
{
    for (const Turned& t : kTurned) {
        const Code code(Code::fromText(t.code));
        EXPECT_EQ(turnedCode(code, Turn::Clockwise).text(), t.clockwise) << t.code;
        EXPECT_EQ(turnedCode(code, Turn::MirrorLeftRight).text(), t.mirrorLeftRight) << t.code;
        EXPECT_EQ(turnedCode(code, Turn::MirrorUpDown).text(), t.mirrorUpDown) << t.code;
        // A quarter turn back undoes a quarter turn.
        EXPECT_EQ(turnedCode(Code::fromText(t.clockwise), Turn::Anticlockwise).text(), t.code) << t.code;
    }
}

TEST(TileTurns, EveryOtherCodeStays)
{
    std::set<std::string> pointing;
    for (const Turned& t : kTurned) pointing.insert(t.code);
    for (int value = 0; value < 100; ++value) {
        const Code code = Code::of(value);
        if (pointing.count(code.text())) continue;
        for (const Turn turn : {Turn::Clockwise, Turn::Anticlockwise, Turn::MirrorLeftRight, Turn::MirrorUpDown})
            EXPECT_EQ(turnedCode(code, turn), code) << code.text();
    }
    for (const Code odd : {Code(), Code::fromText("7x")}) EXPECT_EQ(turnedCode(odd, Turn::Clockwise), odd);
}
