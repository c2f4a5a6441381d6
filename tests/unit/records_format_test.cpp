// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The records file: what is written reads back the same, times are exact,
// and anything the reader does not understand makes the whole file
// unreadable (the game then keeps it aside), never half a store.
#include <gtest/gtest.h>

#include "records/records_format.h"

namespace {

// Puts one awkward store through writeRecords and readRecords and compares both the data and the
// text, then feeds the reader hand-written files that it must take or refuse. The digests below
// serve as set and level keys throughout, and the tests share no changing state, so their order is
// free. Refusals are matched by line number and wording, so a reworded message in the reader needs
// its row here changed too.
const std::string kA(64, 'a');
const std::string kB(64, 'b');
// Still 64 characters, but with a digit among the letters.
const std::string kC = std::string(63, 'c') + "0";

// Each value is picked to strain the text form: characters that need escaping, empty lists and
// strings, and zero times.
RecordsStore sampleStore()
{
    RecordsStore s;
    // The backslash and the newline in the path must be escaped, or the entry would spill onto a
    // second line. This set sorts after the next one by digest, so a reader or writer that
    // reordered sets would fail the comparison.
    s.sets.push_back({kC, "/home/player/My Levels/set\\one\n.txt", 1798735200, 2, {1, 0, 3}, {kA, kB}});
    s.sets.push_back({kB, "relative.txt", 0, 0, {}, {}});
    LevelRecord& a = s.levels[kA];
    // Blanks at both ends must survive, although the reader skips indentation before a line's
    // first word.
    a.name = " Crate, \"Lane\" \\ two\r\nlines ";
    a.reached = 1798735200;
    a.solved = 1798735260;
    a.attempts = 7;
    a.deaths = 2;
    a.wins = 3;
    a.bestOf(Aid::Unaided, Measure::Moves) = BestWin{24, 310, 0, 1798735260, "best/0123456789abcdef.script"};
    // Fewer ticks but more moves than the best above, so mixing up the two measures would show.
    // The empty run name must read back as empty.
    a.bestOf(Aid::Unaided, Measure::Time) = BestWin{26, 290, 0, 1798735300, ""};
    // Two kinds of help joined as bits, which the file spells as a comma-separated list.
    a.bestOf(Aid::Allowed, Measure::Moves) =
        BestWin{20, 400, static_cast<HelpSet>(HelpKind::Undo) | static_cast<HelpSet>(HelpKind::SlowerSpeed), 1798735400,
                "best/fedcba9876543210.script"};
    // The subscript alone creates the entry, so a level with nothing but defaults must also be
    // kept.
    s.levels[kB].name = "";
    return s;
}

TEST(RecordsFormat, ReadsBackWhatItWrites)
{
    const RecordsStore store = sampleStore();
    const std::string text = writeRecords(store);
    const RecordsRead read = readRecords(text);
    ASSERT_TRUE(read.ok) << read.problem.english() << "\n" << text;
    EXPECT_EQ(read.store, store);
    // Writing the store again must give identical text, so saving an unchanged store does not
    // alter the file.
    EXPECT_EQ(writeRecords(read.store), text);
    EXPECT_EQ(text.substr(0, 19), "brimvale-records 1\n");
    // People can read it: the first set's place and a level's best, spelled out.
    EXPECT_NE(text.find("  at 2 keys 1 0 3\n"), std::string::npos);
    // The time 1798735400 is 60200 seconds into 31 December 2026, which is 16:43:20.
    EXPECT_NE(text.find("  best allowed moves moves=20 ticks=400 help=undo,slower won=2026-12-31T16:43:20Z "
                        "run=best/fedcba9876543210.script\n"),
              std::string::npos)
        << text;
}

TEST(RecordsFormat, WritesTimesAsUtcAndRefusesImpossibleOnes)
{
    EXPECT_EQ(momentText(0), "1970-01-01T00:00:00Z");
    // 2000 divides by 400, so it is a leap year despite being a century.
    EXPECT_EQ(momentText(951782400), "2000-02-29T00:00:00Z");
    EXPECT_EQ(momentText(1798761599), "2026-12-31T23:59:59Z");
    // The last value is the start of 2100, too large for a signed 32-bit count of seconds.
    for (const Moment m : {Moment{0}, Moment{951782400}, Moment{1798761599}, Moment{4102444800}})
        EXPECT_EQ(momentFromText(momentText(m)), m);
    // In order: no leap day in 2026, no 31 April, hour 24, a blank for the T, no Z, a time before
    // 1970, and a letter among the digits.
    for (const char* bad : {"2026-02-29T00:00:00Z", "2026-04-31T00:00:00Z", "2026-12-31T24:00:00Z",
                            "2026-12-31 16:40:00Z", "2026-12-31T16:40:00", "1969-12-31T23:59:59Z", "2026-1a-01T00:00:00Z"})
        EXPECT_FALSE(momentFromText(bad)) << bad;
}

TEST(RecordsFormat, RefusesWhatItDoesNotUnderstand)
{
    const std::string head = "brimvale-records 1\n";
    const std::string level = "level " + kA + "\n";
    // The text is a std::string because the last row holds a NUL byte: its explicit length of 9
    // keeps the bytes after it, which a plain literal would lose.
    const struct {
        std::string text;
        std::string problem;
    } cases[] = {
        {"", "line 0: the file is empty"},
        {"brimvale records\n", "line 1: not a records file of Brimvale"},
        {"brimvale-records 2\n", "line 1: written in version 2 of the records"},
        {head + "name x\n", "line 2: 'name' outside a set or level block"},
        {head + "level " + kA.substr(1) + "\n", "line 2: not a digest of 64"},
        {head + "level " + std::string(64, 'A') + "\n", "line 2: not a digest"},
        {head + level + level, "line 3: level " + kA + " twice"},
        {head + level + "attempts 1\nattempts 2\n", "line 4: 'attempts' twice in one level"},
        {head + level + "attempts -1\n", "line 3: attempts is not a whole number"},
        {head + level + "attempts 01\n", "line 3: attempts is not a whole number"},
        {head + level + "wins 99999999999\n", "line 3: wins is not a whole number"},
        {head + level + "colour red\n", "line 3: 'colour' is not a line of a level"},
        {head + level + "name a\\tb\n", "line 3: unknown escape \\t"},
        {head + level + "name a\\\n", "line 3: a backslash ends the text"},
        {head + level + "reached yesterday\n", "line 3: not a time"},
        {head + level + "best unaided moves moves=1 ticks=2 help=none\n", "line 3: best needs"},
        {head + level + "best fast moves moves=1 ticks=2 help=none won=2026-12-31T16:40:00Z\n", "line 3: best is 'unaided'"},
        {head + level + "best unaided moves moves=1 ticks=2 help=undo won=2026-12-31T16:40:00Z\n",
         "line 3: an unaided best that took help"},
        {head + level + "best allowed time moves=1 ticks=2 help=magic won=2026-12-31T16:40:00Z\n", "line 3: unknown help"},
        {head + level + "best allowed time moves=1 ticks=2 help=none won=2026-12-31T16:40:00Z run=../../etc/passwd\n",
         "line 3: not a best run's name"},
        {head + level + "best allowed time moves=1 ticks=2 help=none won=2026-12-31T16:40:00Z\n"
                        "best allowed time moves=1 ticks=2 help=none won=2026-12-31T16:40:00Z\n",
         "line 4: two bests of one kind"},
        {head + "set " + kB + "\nlevel 2 " + kA + "\n", "line 3: a set's levels are numbered 1, 2, ... in order"},
        {head + "set " + kB + "\nat 3 keys 1 2\n", "line 3: at needs N keys B R P"},
        {head + "set " + kB + "\nat 101 keys 0 0 0\n", "line 3: the level is not a whole number from 0 to 100"},
        {head + "set " + kB + "\nat 0 keys 1 0 3\n", "line 3: at names a level from 1"},
        {head + "set " + kB + "\nset " + kB + "\n", "line 3: set " + kB + " twice"},
        {head + "set " + kB + "\nattempts 1\n", "line 3: 'attempts' is not a line of a set"},
        {head + level + std::string("name a\0b\n", 9), "line 3: a NUL byte"},
    };
    for (const auto& c : cases) {
        const RecordsRead read = readRecords(c.text);
        EXPECT_FALSE(read.ok) << c.text;
        // Only the start is compared, so a row may give just the opening of a longer message. A
        // message shorter than expected still fails.
        EXPECT_EQ(read.problem.english().substr(0, c.problem.size()), c.problem) << c.text;
    }
}

TEST(RecordsFormat, TakesCommentsBlankLinesAndWindowsLineEnds)
{
    // A carriage return left on the line would make the count "2\r", not a whole number. The
    // second comment is indented, inside the level block.
    const std::string text = "brimvale-records 1\r\n# a note\r\n\r\nlevel " + kA + "\r\n   wins 2\r\n  # another\r\n";
    const RecordsRead read = readRecords(text);
    ASSERT_TRUE(read.ok) << read.problem.english();
    EXPECT_EQ(read.store.levels.at(kA).wins, 2);
}

}  // namespace
