// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The records as play goes on: which bests a win keeps with and without
// help, where play resumes, and that nothing is lost when the store cannot
// be read or written.
#include <gtest/gtest.h>

#include "records/records_book.h"
#include "records/records_format.h"

namespace {

// The notices in the English words that every English run reads.
std::vector<std::string> englishOf(const std::vector<Message>& notices)
{
    std::vector<std::string> words;
    for (const Message& m : notices) words.push_back(m.english());
    return words;
}

const std::string kSet(64, '5');
const std::string kL1(64, '1');
const std::string kL2(64, '2');
const std::string kL3(64, '3');
constexpr Moment kNow = 1798735200;  // 2026-12-31T16:40:00Z

struct Book {
    MemoryStorage storage;
    Moment now = kNow;
    RecordsBook book{storage, [this] { return now; }};

    // The set of three levels opened and level `n` entered.
    void play(int n, const std::array<int, 3>& keys = {})
    {
        book.setOpened("/sets/three.txt", kSet, {kL1, kL2, kL3});
        book.levelStarted(n, "Level " + std::to_string(n), keys, true);
    }
    const LevelRecord& level(const std::string& d) { return *book.level(d); }
    RecordsStore stored()
    {
        const RecordsRead read = readRecords(storage.entries.at(kRecordsEntry));
        EXPECT_TRUE(read.ok) << read.problem.english();
        return read.store;
    }
};

constexpr HelpSet kUndo = static_cast<HelpSet>(HelpKind::Undo);

TEST(RecordsBook, KeepsTheBestWinsWithAndWithoutHelp)
{
    Book b;
    b.play(1);
    int runs = 0;
    const auto run = [&runs] { return "run " + std::to_string(++runs) + "\n"; };
    // Each win: moves, ticks, help; then the bests it leaves, as moves/ticks
    // of [unaided moves, unaided time, allowed moves, allowed time].
    const struct {
        int moves;
        std::int64_t ticks;
        HelpSet help;
        std::array<std::pair<int, int>, 4> bests;
    } wins[] = {
        {30, 300, 0, {{{30, 300}, {30, 300}, {30, 300}, {30, 300}}}},
        {20, 400, kUndo, {{{30, 300}, {30, 300}, {20, 400}, {30, 300}}}},    // helped: only the allowed moves
        {30, 300, 0, {{{30, 300}, {30, 300}, {20, 400}, {30, 300}}}},        // a tie keeps the older
        {30, 250, 0, {{{30, 250}, {30, 250}, {20, 400}, {30, 250}}}},        // fewer ticks, same moves: both
        {40, 200, 0, {{{30, 250}, {40, 200}, {20, 400}, {40, 200}}}},        // time only
        {10, 100, kUndo, {{{30, 250}, {40, 200}, {10, 100}, {10, 100}}}},    // helped, best of all
    };
    for (const auto& w : wins) {
        b.book.won(w.moves, w.ticks, w.help, run);
        const LevelRecord& r = b.level(kL1);
        int k = 0;
        for (const Aid aid : {Aid::Unaided, Aid::Allowed})
            for (const Measure m : {Measure::Moves, Measure::Time}) {
                const auto& best = r.bestOf(aid, m);
                ASSERT_TRUE(best);
                EXPECT_EQ(std::make_pair(best->moves, static_cast<int>(best->ticks)), w.bests[k++])
                    << "after the win of " << w.moves << " moves, " << w.ticks << " ticks";
            }
    }
    EXPECT_EQ(b.level(kL1).wins, 6);
    EXPECT_EQ(b.level(kL1).solved, kNow);
    // Every best's run is stored, and runs no best refers to are gone.
    std::set<std::string> used;
    for (const auto& row : b.level(kL1).best)
        for (const auto& best : row) used.insert(best->run);
    std::set<std::string> stored;
    for (const auto& [name, bytes] : b.storage.entries)
        if (name != kRecordsEntry) stored.insert(name);
    EXPECT_EQ(stored, used);
    EXPECT_EQ(b.level(kL1).bestOf(Aid::Allowed, Measure::Moves)->help, kUndo);
    EXPECT_EQ(b.stored(), b.book.store());
}

TEST(RecordsBook, CountsAttemptsDeathsAndKnowsWherePlayStood)
{
    Book b;
    b.play(1);
    b.book.died();
    b.book.levelStarted(1, "Level 1", {0, 0, 0}, false);
    b.book.won(5, 50, 0, {});
    b.now += 60;
    b.book.levelStarted(2, "Level 2", {1, 2, 0}, true);
    b.book.levelStarted(2, "Level 2", {3, 2, 0}, false);  // a restart: keys picked up since do not count
    EXPECT_EQ(b.level(kL1).attempts, 2);
    EXPECT_EQ(b.level(kL1).deaths, 1);
    EXPECT_EQ(b.level(kL2).attempts, 2);
    EXPECT_EQ(b.level(kL2).reached, kNow + 60);
    EXPECT_EQ(b.level(kL2).solved, 0);
    EXPECT_EQ(b.book.level(kL3), nullptr);
    const SetRecord& set = *b.book.lastSet();
    EXPECT_EQ(set.level, 2);
    EXPECT_EQ(set.keys, (std::array<int, 3>{1, 2, 0}));
    EXPECT_EQ(b.book.solvedCount(set), 1);
    // A win with no run to keep keeps its numbers.
    EXPECT_EQ(b.level(kL1).bestOf(Aid::Unaided, Measure::Moves)->run, "");
    // Each of the four level starts and the win wrote the store.
    EXPECT_EQ(b.storage.writes, 5);
    EXPECT_EQ(b.stored(), b.book.store());
}

TEST(RecordsBook, FollowsALevelThatMovedInAnEditedSet)
{
    Book b;
    b.play(3, {0, 1, 0});
    // The file changes: a level is added at the front, so level 3 is now 4.
    const std::string edited(64, 'e');
    b.book.setOpened("/sets/three.txt", edited, {kL2, kL1, std::string(64, 'n'), kL3});
    EXPECT_EQ(b.book.store().sets.size(), 1u);
    EXPECT_EQ(b.book.lastSet()->level, 4);
    EXPECT_EQ(b.book.lastSet()->keys, (std::array<int, 3>{0, 1, 0}));
    // The same content under another name is the same set, and keeps its place.
    b.book.setOpened("/elsewhere/copy.txt", edited, {kL2, kL1, std::string(64, 'n'), kL3});
    EXPECT_EQ(b.book.lastSet()->path, "/elsewhere/copy.txt");
    EXPECT_EQ(b.book.lastSet()->level, 4);
}

TEST(RecordsBook, ListsTheLastEightSetsOncePerPath)
{
    Book b;
    for (int k = 0; k < 12; ++k) {
        const std::string digest(64, static_cast<char>('a' + k % 6));
        b.book.setOpened("/sets/" + std::to_string(k % 10) + ".txt", std::string(63, '0') + std::to_string(k % 10),
                         {digest});
    }
    std::vector<std::string> paths;
    for (const SetRecord* s : b.book.recentSets()) paths.push_back(s->path);
    EXPECT_EQ(paths, (std::vector<std::string>{"/sets/1.txt", "/sets/0.txt", "/sets/9.txt", "/sets/8.txt",
                                               "/sets/7.txt", "/sets/6.txt", "/sets/5.txt", "/sets/4.txt"}));
}

TEST(RecordsBook, KeepsAnUnreadableStoreAsideAndBeginsAnew)
{
    Book b;
    b.storage.entries[kRecordsEntry] = "brimvale-records 1\nlevel 12\n";
    b.book.load();
    EXPECT_TRUE(b.book.store().sets.empty());
    const std::string aside = "records-unreadable-2026-12-31-164000.txt";
    EXPECT_EQ(b.storage.entries.count(kRecordsEntry), 0u);
    EXPECT_EQ(b.storage.entries.at(aside), "brimvale-records 1\nlevel 12\n");
    const std::vector<std::string> notices = englishOf(b.book.takeNotices());
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("line 2: not a digest"), std::string::npos) << notices[0];
    EXPECT_NE(notices[0].find(aside), std::string::npos) << notices[0];
    EXPECT_TRUE(b.book.takeNotices().empty());
    b.play(1);
    EXPECT_TRUE(b.storage.entries.count(kRecordsEntry));
}

TEST(RecordsBook, LeavesTheStoreOfALaterVersionAsItIsAndWritesNothing)
{
    // Kept aside, it would be lost to the later game when the player goes
    // back to it: that game finds this one's new store in its place.
    Book b;
    const std::string later = "brimvale-records 2\nwhat a later game keeps\n";
    b.storage.entries[kRecordsEntry] = later;
    b.book.load();
    b.play(1);
    b.book.won(3, 30, 0, [] { return std::string("run\n"); });
    EXPECT_EQ(b.storage.writes, 0);
    EXPECT_EQ(b.storage.entries, (std::map<std::string, std::string>{{kRecordsEntry, later}}));
    const std::vector<std::string> notices = englishOf(b.book.takeNotices());
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("later version"), std::string::npos) << notices[0];
    EXPECT_NE(notices[0].find("left as they are"), std::string::npos) << notices[0];
}

TEST(RecordsBook, ReadsAStoreAnotherGameKeepsAndNeverWritesIt)
{
    // Written whole by each game, the store of one would drop what the
    // other recorded, and a run this game no longer needs may be the
    // other's best.
    Book keeper;
    keeper.play(1);
    keeper.book.won(30, 300, 0, [] { return std::string("the keeper's run\n"); });
    keeper.book.levelStarted(2, "Level 2", {1, 0, 0}, true);
    const std::map<std::string, std::string> kept = keeper.storage.entries;

    const std::vector<std::string> said = {
        "Another Brimvale is keeping your records, so what you play in this game is not recorded."};
    Book other;
    other.storage.entries = kept;
    other.book.load(RecordsBook::Keeper::AnotherGame);
    EXPECT_EQ(englishOf(other.book.takeNotices()), said);
    ASSERT_TRUE(other.book.lastSet());
    EXPECT_EQ(other.book.lastSet()->level, 2);  // Continue resumes there
    EXPECT_EQ(other.book.store(), keeper.book.store());
    other.play(1);
    other.book.died();
    const WinOutcome beat = other.book.won(10, 100, 0, [] { return std::string("a better run\n"); });
    EXPECT_TRUE(beat.anyBeaten());  // this game's play is followed all the same
    other.book.levelStarted(3, "Level 3", {}, true);
    EXPECT_EQ(other.storage.writes, 0);
    EXPECT_EQ(other.storage.entries, kept);
    EXPECT_TRUE(other.book.takeNotices().empty());  // said once

    // Nor does it keep aside a store it cannot read: that is the keeper's.
    const std::map<std::string, std::string> damaged = {{kRecordsEntry, "brimvale-records 1\nlevel 12\n"}};
    Book late;
    late.storage.entries = damaged;
    late.book.load(RecordsBook::Keeper::AnotherGame);
    late.play(1);
    EXPECT_EQ(late.storage.entries, damaged);
    EXPECT_EQ(englishOf(late.book.takeNotices()), said);
}

TEST(RecordsBook, SaysOnceThatItCannotWriteAndLeavesTheOldStore)
{
    Book b;
    b.play(1);
    const std::string before = b.storage.entries.at(kRecordsEntry);
    b.storage.failWrites = true;
    b.book.levelStarted(2, "Level 2", {}, true);
    b.book.won(3, 30, 0, [] { return std::string("run\n"); });
    b.book.levelStarted(3, "Level 3", {}, true);
    const std::vector<std::string> notices = englishOf(b.book.takeNotices());
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("no space left on the device"), std::string::npos) << notices[0];
    EXPECT_EQ(b.storage.entries.at(kRecordsEntry), before);
    // Play goes on, and is remembered once the disk has room again.
    EXPECT_EQ(b.level(kL2).wins, 1);
    b.storage.failWrites = false;
    b.book.levelStarted(3, "Level 3", {}, false);
    EXPECT_EQ(b.stored(), b.book.store());
}

TEST(RecordsBook, LeavesAStoreItCannotReadAloneAndWritesNothing)
{
    struct Unreadable : MemoryStorage {
        Read read(const std::string&) override { return {Read::Status::Failed, {}, "permission denied"}; }
    } storage;
    RecordsBook book(storage, [] { return kNow; });
    book.load();
    book.setOpened("/s.txt", kSet, {kL1});
    book.levelStarted(1, "One", {}, true);
    EXPECT_EQ(storage.writes, 0);
    const std::vector<std::string> notices = englishOf(book.takeNotices());
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("permission denied"), std::string::npos);
}

}  // namespace
