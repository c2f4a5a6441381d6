// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Writing a level set and reading it back: hand-written files of every
// shape the reader takes come back as the same levels, and what the editor
// wrote comes back byte for byte.
#include <gtest/gtest.h>

#include "editor/level_set_file.h"
#include "editor/level_set_writer.h"
#include "editor/new_level.h"
#include "levels/level_reader.h"

namespace {

// Every row gets the line end, the last one included, so further items can be appended straight
// after a layer.
std::string repeat(const std::string& row, std::string_view eol)
{
    std::string out;
    for (int r = 0; r < kSide; ++r) (out += row) += eol;
    return out;
}

// Each row takes 32 bytes, 30 characters plus CR LF. The cases below rely on this: substr(32)
// drops one row and substr(5 * 32) drops five, making room for as many hand-written ones.
const std::string kGrass = repeat("212121212121212121212121212121", "\r\n");
const std::string kEmpty = repeat("000000000000000000000000000000", "\r\n");

// A failed size check returns from this helper alone, before the loop can index past the shorter
// list; the calling test carries on. The later checks don't stop, so one run reports each
// differing cell with its layer and index.
void expectSameLevels(const std::vector<StoredLevel>& got, const std::vector<StoredLevel>& want, const char* what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].msg, want[i].msg) << what << ", level " << i + 1;
        EXPECT_EQ(got[i].name, want[i].name) << what << ", level " << i + 1;
        for (int layer = 0; layer < 2; ++layer)
            for (int cell = 0; cell < kGridCells; ++cell)
                EXPECT_TRUE(got[i].layer[layer][cell] == want[i].layer[layer][cell])
                    << what << ", level " << i + 1 << ", layer " << layer << ", cell " << cell << ": got \""
                    << got[i].layer[layer][cell].text() << "\", want \"" << want[i].layer[layer][cell].text() << '"';
    }
}

}  // namespace

TEST(RoundTrip, HandWrittenFilesComeBackAsTheSameLevels)
{
    // lineEnd and windows1252 are what the reader must detect in bytes; windows1252 must also be
    // what the writer then chooses.
    struct Case {
        const char* what;
        std::string bytes;
        LineEnd lineEnd;
        bool windows1252;
        std::string name;  // of level 1, as UTF-8
    };
    // Each case is a message, a name, then the rows of layer 0 and of layer 1. In the case of
    // short, long and junk rows, the five written by hand are 2121, 21212, an empty one, forty 2s,
    // and 7x with twenty-eight 2s. The non-ASCII row swaps four bytes for two 2-byte characters,
    // so it keeps 30 bytes but has only 28 characters.
    const Case cases[] = {
        {"CR LF, name and message on one line", "\"Hi, there\",\"First\"\r\n" + kGrass + kEmpty, LineEnd::CrLf,
         false, "First"},
        {"LF line ends", "\"m\"\n\"n\"\n" + repeat(std::string(30, '1'), "\n") + repeat(std::string(30, '0'), "\n"),
         LineEnd::Lf, false, "n"},
        {"CR line ends", "m\rn\r" + repeat(std::string(30, '2'), "\r") + repeat("00", "\r"), LineEnd::Cr, false, "n"},
        {"bare items with spaces, commas between rows", "  a message ,  Spacey Name  ," + kGrass + kEmpty,
         LineEnd::CrLf, false, "Spacey Name"},
        {"Windows-1252 name", "\"Caf\xE9 \x80\",\"Cr\xE8me\"\r\n" + kGrass + kEmpty, LineEnd::CrLf, true,
         "Cr\xC3\xA8me"},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF\"\xC3\xA9t\xC3\xA9\",\"\xE2\x82\xAC\"\r\n" + kGrass + kEmpty,
         LineEnd::CrLf, false, "\xE2\x82\xAC"},
        {"short rows, long rows and junk codes",
         "m,n\r\n2121\r\n21212\r\n\r\n" + std::string(40, '2') + "\r\n7x" + std::string(28, '2') + "\r\n" +
             kGrass.substr(5 * 32) + kEmpty,
         LineEnd::CrLf, false, "n"},
        {"a quoted row holding a comma and spaces", "m,n\r\n\" 2,21 \"\r\n" + kGrass.substr(32) + kEmpty,
         LineEnd::CrLf, false, "n"},
        {"a bare row holding a double quote", "m,n\r\n21\"1\r\n" + kGrass.substr(32) + kEmpty, LineEnd::CrLf, false,
         "n"},
        {"a quoted message over two lines", "\"two\r\nlines\",n\r\n" + kGrass + kEmpty, LineEnd::CrLf, false, "n"},
        {"bare texts holding double quotes", "a\"m\",Say \"hi\"\r\n" + kGrass + kEmpty, LineEnd::CrLf, false,
         "Say \"hi\""},
        {"a bare row with a double quote and a space as its 30th character",
         "m,n\r\n" + std::string(27, '2') + "\"! more\r\n" + kGrass.substr(32) + kEmpty, LineEnd::CrLf, false, "n"},
        {"a quoted message holding another line end", "\"two\nlines\",\"a, b\"\r\n" + kGrass + kEmpty, LineEnd::CrLf,
         false, "a, b"},
        {"non-ASCII characters in a row", "m,n\r\n\xC3\xA9\xC3\xA9" + kGrass.substr(4) + kEmpty, LineEnd::CrLf, false,
         "n"},
        {"leftover items after the last level", "m,n\r\n" + kGrass + kEmpty + "extra,items\r\n", LineEnd::CrLf, false,
         "n"},
    };
    for (const Case& c : cases) {
        const OpenedSet first = levelSetFromBytes(c.bytes);
        // Must hold before levels[0] is read below. A failure here ends the whole test, so the
        // cases after it don't run.
        ASSERT_EQ(first.read.problem, LevelSetRead::Problem::None) << c.what;
        EXPECT_EQ(first.set.format.lineEnd, c.lineEnd) << c.what;
        EXPECT_EQ(first.set.format.windows1252, c.windows1252) << c.what;
        EXPECT_EQ(first.set.levels[0].name, c.name) << c.what;

        const WrittenSet written = writeLevelSet(first.set);
        EXPECT_EQ(written.windows1252, c.windows1252) << c.what;
        const OpenedSet again = levelSetFromBytes(written.bytes);
        ASSERT_EQ(again.read.problem, LevelSetRead::Problem::None) << c.what;
        // The second reading is compared with the first, not with the hand-written bytes: the
        // writer puts each item on its own line, so a file with message and name on one line comes
        // back with different bytes.
        expectSameLevels(again.set.levels, first.set.levels, c.what);
        EXPECT_EQ(again.set.format.lineEnd, c.lineEnd) << c.what;
        // What the editor wrote, it writes again unchanged.
        EXPECT_EQ(writeLevelSet(again.set).bytes, written.bytes) << c.what;
    }
}

TEST(RoundTrip, WrittenFormIsOneItemALineWithQuotedTexts)
{
    // The comma in the message shows that quoting keeps it inside one item.
    LevelSet set{{newLevel("Meadow")}, {LineEnd::Lf, false, false}};
    set.levels[0].msg = "Mind the gap, then go";
    const std::string bytes = writeLevelSet(set).bytes;
    std::string want = "\"Mind the gap, then go\"\n\"Meadow\"\n";
    for (int r = 0; r < kSide; ++r) want += "212121212121212121212121212121\n";
    // Row 7, counting from 0, is the one row of the second layer that isn't all zeros in a new
    // level. Read as two-character codes, it has 16 at column 2 and 17 at column 12.
    for (int r = 0; r < kSide; ++r)
        want += r == 7 ? "000016000000000000000000170000\n" : "000000000000000000000000000000\n";
    EXPECT_EQ(bytes, want);
}

// This holds only while the set on disk is itself in the writer's form. Editing it by hand into
// another layout the reader accepts, such as two items on one line, makes this test fail.
TEST(RoundTrip, TheGamesOwnSetIsWrittenBackByteForByte)
{
    const FileBytes file = readFileBytes(BRIMVALE_LEVELSET);
    ASSERT_EQ(file.problem, LevelSetRead::Problem::None);
    const OpenedSet opened = levelSetFromBytes(file.bytes);
    ASSERT_EQ(opened.read.problem, LevelSetRead::Problem::None);
    EXPECT_EQ(writeLevelSet(opened.set).bytes, file.bytes);
}

// The set asks for Windows-1252 each time, and the writer reports in its result whether it kept to
// that.
TEST(RoundTrip, Windows1252IsKeptOnlyWhileItFitsAndReadsBack)
{
    struct Case {
        const char* what;
        std::string name;  // UTF-8
        bool windows1252;
    };
    // In the first case è becomes the byte E8, which can't start a UTF-8 character when m follows,
    // so it reads back as Windows-1252. In the third, Ã and © would become C3 A9, which is the
    // UTF-8 form of é.
    const Case cases[] = {
        {"Latin-1 letters and the euro sign", "Cr\xC3\xA8me \xE2\x82\xAC", true},
        {"a character Windows-1252 lacks", "\xCE\xA9mega", false},
        // These two bytes would be valid UTF-8, so the reader would take them
        // as one character: the file must become UTF-8.
        {"bytes that read back as UTF-8", "\xC3\x83\xC2\xA9", false},
        {"plain ASCII", "Meadow", true},
    };
    for (const Case& c : cases) {
        LevelSet set{{newLevel(c.name)}, {LineEnd::CrLf, true, false}};
        const WrittenSet written = writeLevelSet(set);
        EXPECT_EQ(written.windows1252, c.windows1252) << c.what;
        const OpenedSet again = levelSetFromBytes(written.bytes);
        ASSERT_EQ(again.read.problem, LevelSetRead::Problem::None) << c.what;
        // The name is compared but not the encoding read back: plain ASCII has the same bytes
        // either way, and the reader reports such a file as not Windows-1252.
        EXPECT_EQ(again.set.levels[0].name, c.name) << c.what;
    }
}
