// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The records know levels and sets by SHA-256 digests: the hash against the
// standard's test vectors, and what does and does not change a level's
// digest.
#include <gtest/gtest.h>

#include "play/game_state.h"
#include "levels/level_reader.h"
#include "levels/content_digest.h"
#include "levels/sha256.h"
#include "tests/support/level_set_text.h"

namespace {

TEST(Sha256, MatchesTheStandardTestVectors)
{
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(sha256Hex("abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu"),
              "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1");
    EXPECT_EQ(sha256Hex(std::string(1'000'000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(Sha256, GivesTheSameDigestHoweverTheBytesArriveInPieces)
{
    std::string message;
    for (int k = 0; k < 300; ++k) message += static_cast<char>(k * 7);
    const std::string whole = sha256Hex(message);
    // Pieces that straddle the 64-byte blocks and the 56-byte padding edge.
    for (const std::size_t piece : {1u, 3u, 55u, 56u, 63u, 64u, 65u, 200u}) {
        Sha256 h;
        for (std::size_t at = 0; at < message.size(); at += piece) h.add(std::string_view(message).substr(at, piece));
        EXPECT_EQ(hexText(h.finish()), whole) << "pieces of " << piece;
    }
}

std::vector<std::string> digestsOf(const std::string& fileText)
{
    const LevelSetRead read = readLevelSetBytes(fileText);
    std::vector<std::string> out;
    for (int level = 1; level <= read.numlevels; ++level) {
        StoredLevel stored;
        storeLevel(read, level, stored);
        out.push_back(levelDigest(stored));
    }
    return out;
}

TEST(LevelDigest, FollowsTheLevelsContentNotItsPlaceOrSpelling)
{
    const TestLevel a{"Push it.", "Crate", {{112, "18"}, {113, "17"}}, {}};
    const TestLevel b{"", "Other", {{100, "18"}, {50, "17"}}, {}};
    const std::string da = digestsOf(a.record())[0];
    const std::string db = digestsOf(b.record())[0];
    EXPECT_NE(da, db);
    // Reordered, or in another set: the same two levels.
    EXPECT_EQ(digestsOf(levelSetText({b, a})), (std::vector<std::string>{db, da}));
    // Another line end, and text past the 30th character of every row, which
    // the game never reads.
    EXPECT_EQ(digestsOf(a.record("\n"))[0], da);
    std::array<std::string, 30> rows = a.rows();
    for (std::string& row : rows) row += "junk";
    EXPECT_EQ(digestsOf(recordText(a.msg, a.name, rows))[0], da);
}

TEST(LevelDigest, ChangesWithEveryPartOfTheLevel)
{
    const TestLevel base{"Msg", "Name", {{112, "18"}, {113, "17"}}, {}};
    const std::string d = digestsOf(base.record())[0];
    TestLevel renamed = base;
    renamed.name = "Name ";
    TestLevel reworded = base;
    reworded.msg = "Msg.";
    TestLevel moved = base;
    moved.objects[1].first = 114;
    TestLevel refloored = base;
    refloored.floors = {{0, "22"}};
    for (const TestLevel& edited : {renamed, reworded, moved, refloored})
        EXPECT_NE(digestsOf(edited.record())[0], d) << edited.name << " / " << edited.msg;
    // A message and a name that swap their text between them are not the same level.
    EXPECT_NE(digestsOf(TestLevel{"AB", "", {}, {}}.record())[0], digestsOf(TestLevel{"A", "B", {}, {}}.record())[0]);
}

TEST(LevelDigest, IsTheSameInAUtf8AndAWindows1252File)
{
    const std::string utf8 = TestLevel{"Caf\xc3\xa9", "\xc3\x89t\xc3\xa9", {{0, "18"}}, {}}.record();
    const std::string cp1252 = TestLevel{"Caf\xe9", "\xc9t\xe9", {{0, "18"}}, {}}.record();
    EXPECT_EQ(digestsOf(utf8), digestsOf(cp1252));
    // The set's digest is of its bytes: two spellings, two files.
    EXPECT_NE(setDigest(utf8), setDigest(cp1252));
}

}  // namespace
