// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The records in the browser, with a page played by the test: their entries
// in the page's folder, Continue on a second visit (the level and the keys
// as the player left them), the level list, the counts beside the status
// bar, and records imported from a file.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_events.h"
#include "page_double.h"
#include "levels/content_digest.h"
#include "records/play_tracker.h"
#include "records/records_format.h"
#include "web/records/page_storage.h"
#include "web/records/web_records.h"

namespace {

// A page whose game follows the records kept in `folder`.
struct RecordsPage : PageDouble {
    WebRecords records;
    ScriptRandom random;
    std::optional<Game> game;

    RecordsPage(const std::string& folder, const std::string& ownSet,
                RecordsBook::Keeper keeper = RecordsBook::Keeper::ThisGame)
        : records(view, folder, ownSet)
    {
        random.fill(0);
        records.load(keeper);
        view.writeExtras = [this](bool) { records.writeShown(); };
        view.deliverExtra = [this](const PageEvent& event) { records.deliver(event); };
    }

    // One game, from its start (continued where it was left unless `fresh`)
    // until the page ends it.
    void play(bool fresh)
    {
        PlayTracker& tracker = records.track(view, random);
        game.emplace(tracker.view(), tracker.random());
        GameInput& input = tracker.input(*game);
        records.drive(input);
        view.play(input, [&] { return records.start(fresh); });
    }

    // The last operation of `name` the page was sent, as JSON text; "" if none.
    std::string last(const std::string& name) const
    {
        const std::string head = "[\"" + name + "\"";
        for (auto b = batches.rbegin(); b != batches.rend(); ++b) {
            const std::size_t at = b->text.rfind(head);
            if (at == std::string::npos) continue;
            // To its closing bracket, past those of the arrays and texts in it.
            int depth = 0;
            bool quoted = false;
            for (std::size_t k = at; k < b->text.size(); ++k) {
                const char c = b->text[k];
                if (quoted) {
                    if (c == '\\') ++k;
                    else if (c == '"') quoted = false;
                } else if (c == '"') {
                    quoted = true;
                } else if (c == '[') {
                    ++depth;
                } else if (c == ']' && --depth == 0) {
                    return b->text.substr(at, k + 1 - at);
                }
            }
        }
        return {};
    }
};

// Two levels: a blue key to the start's right, the exit beyond it.
std::string twoLevels()
{
    TestLevel first = level({{kStart + 1, "92"}, {kStart + 2, "17"}});
    first.name = "First";
    TestLevel second = level({});
    second.name = "Second";
    return levelSetText({first, second});
}

// The page of a first visit: the set chosen in the dialog, then level 1 won
// with the key picked up on the way, then the game closed on level 2.
void winTheFirstLevel(RecordsPage& page, const std::string& set)
{
    int steps = 0;
    page.react = [&](const Batch& b) {
        if (int file = b.box("file")) page.post("answer", set, file);
        if (int message = b.box("message")) page.post("answer", "", message);
        if (!b.has("\"waiting\":true") || b.box("message") || page.first("[\"window\",\"main\",\"show\"]") < 0) return;
        if (steps++ < 2) page.post("key", "ArrowRight");
        else page.post("close", "main");
    };
    page.play(false);
}

// A folder of records kept by a first visit that won level 1 of `set`.
struct FirstLevelWon {
    ScratchDir dir;
    std::string set = dir.write("set.txt", twoLevels());
    std::string folder = (dir.path / "records").string();
    FirstLevelWon()
    {
        RecordsPage page(folder, "/nowhere/Brimvale.txt");
        winTheFirstLevel(page, set);
    }
};

}  // namespace

TEST(PageStorage, EntriesAreFilesOfItsFolderAndThePageHearsOfEachChange)
{
    ScratchDir dir;
    std::vector<std::string> heard;
    PageStorage storage((dir.path / "records").string(), [&](const std::string& entry, bool removed) {
        heard.push_back((removed ? "-" : "+") + entry);
    });
    EXPECT_EQ(storage.read("records.txt").status, RecordsStorage::Read::Status::Missing);
    EXPECT_EQ(storage.write("records.txt", "one"), std::nullopt);
    EXPECT_EQ(storage.write("best/abc.script", "run"), std::nullopt);
    EXPECT_EQ(storage.write("records.txt", "two"), std::nullopt);
    const RecordsStorage::Read read = storage.read("records.txt");
    EXPECT_EQ(read.status, RecordsStorage::Read::Status::Found);
    EXPECT_EQ(read.bytes, "two");
    EXPECT_EQ(storage.read("best/abc.script").bytes, "run");
    EXPECT_EQ(storage.keepAside("records.txt", "records-aside.txt"), std::nullopt);
    EXPECT_EQ(storage.read("records.txt").status, RecordsStorage::Read::Status::Missing);
    EXPECT_EQ(storage.read("records-aside.txt").bytes, "two");
    EXPECT_NE(storage.keepAside("records.txt", "again.txt"), std::nullopt);
    storage.remove("best/abc.script");
    storage.remove("best/abc.script");  // gone already: nothing heard
    EXPECT_EQ(heard, (std::vector<std::string>{"+records.txt", "+best/abc.script", "+records.txt",
                                               "+records-aside.txt", "-records.txt", "-best/abc.script"}));
    EXPECT_FALSE(std::filesystem::exists(dir.path / "records" / "records.txt.part"));

    storage.failedLater("the browser's storage is full");
    EXPECT_EQ(storage.laterFailures(), std::vector<std::string>{"the browser's storage is full"});
    EXPECT_TRUE(storage.laterFailures().empty());
}

TEST(WebRecords, ASecondVisitContinuesOnTheLevelReachedWithTheKeysHeld)
{
    ScratchDir dir;
    const std::string set = dir.write("set.txt", twoLevels());
    const std::string folder = (dir.path / "records").string();
    {
        RecordsPage page(folder, "/nowhere/Brimvale.txt");
        winTheFirstLevel(page, set);
        EXPECT_EQ(page.game->state().curlevel, 2);
        // Two moves, and the level's best is that win's.
        EXPECT_EQ(page.last("counts"), "[\"counts\",true,0,0,[-1,-1,-1,-1,false,false]]");
    }

    RecordsPage again(folder, "/nowhere/Brimvale.txt");
    again.react = [&](const Batch& b) {
        if (b.has("[\"window\",\"main\",\"show\"]")) again.post("level-list");
        else if (b.has("[\"level-list\"")) again.post("close", "main");
    };
    again.play(false);
    EXPECT_EQ(again.first("[\"file\","), -1) << "no dialog: the set played last is opened";
    EXPECT_EQ(again.first("[\"input\","), -1) << "Password is answered for the player";
    EXPECT_EQ(again.game->state().curlevel, 2);
    EXPECT_EQ(again.last("status"), "[\"status\",2,2,[1,0,0],0,0]");
    // Level 1 solved in 2 moves; level 2 reached and in play; the next unsolved is 2.
    const std::string list = again.last("level-list");
    EXPECT_EQ(list.substr(0, list.find(",[[")), "[\"level-list\",\"" + set + "\",1,2");
    EXPECT_NE(list.find("[1,true,false,true,0,\"First\",[2,"), std::string::npos) << list;
    EXPECT_NE(list.find("[2,true,true,false,0,\"Second\",[-1,-1,-1,-1,false,false]"), std::string::npos) << list;
}

TEST(WebRecords, APageWhoseRecordsAnotherTabKeepsContinuesFromThemAndWritesNothing)
{
    FirstLevelWon won;
    const std::string& folder = won.folder;
    const auto kept = [&] {
        std::ifstream file(folder + "/records.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const std::string before = kept();

    // The level continued is entered and a move made: where this page kept
    // the records, the entry would be written.
    RecordsPage second(folder, "/nowhere/Brimvale.txt", RecordsBook::Keeper::AnotherGame);
    int steps = 0;
    second.react = [&](const Batch& b) {
        if (int message = b.box("message")) second.post("answer", "", message);
        if (!b.has("\"waiting\":true") || b.box("message") || second.first("[\"window\",\"main\",\"show\"]") < 0)
            return;
        if (steps++ == 0) second.post("key", "ArrowRight");
        else second.post("close", "main");
    };
    second.play(false);
    EXPECT_EQ(second.first("[\"file\","), -1) << "it continues from the records it read";
    EXPECT_EQ(second.game->state().curlevel, 2);
    const std::string notice = "[\"records-notice\",\"Another Brimvale is keeping your records";
    const int said = second.first(notice);
    EXPECT_GE(said, 0);
    EXPECT_EQ(second.first(notice, static_cast<std::size_t>(said) + 1), -1) << "said once";
    EXPECT_EQ(second.first("[\"stored\""), -1);
    EXPECT_EQ(kept(), before);
}

TEST(WebRecords, AFreshStartAsksForTheSetAndImportedRecordsReplaceTheStore)
{
    FirstLevelWon won;
    ScratchDir& dir = won.dir;
    const std::string& set = won.set;
    const std::string& folder = won.folder;
    const std::string bad = dir.write("bad.txt", "brimvale-records 1\nnonsense\n");
    RecordsStore imported;
    imported.sets.push_back({setDigest("other"), "/elsewhere.txt", 0, 1, {}, {}});
    const std::string good = dir.write("good.txt", writeRecords(imported));

    RecordsPage again(folder, "/nowhere/Brimvale.txt");
    std::vector<std::string> answers;
    again.react = [&](const Batch& b) {
        if (int file = b.box("file")) again.post("answer", set, file);
        if (b.has("[\"window\",\"main\",\"show\"]")) again.post("import-records", bad);
        if (b.has("[\"records-imported\"")) answers.push_back(again.last("records-imported"));
        if (answers.size() == 1 && b.has("[\"records-imported\"")) again.post("import-records", good);
        if (answers.size() == 2) again.post("close", "main");
    };
    again.play(true);
    EXPECT_GE(again.first("[\"file\","), 0) << "a fresh start asks for a set";
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_NE(answers[0].find("line 2"), std::string::npos) << answers[0];
    EXPECT_EQ(answers[1], "[\"records-imported\",\"\"]");
    EXPECT_EQ(again.records.book().store(), readRecords(writeRecords(imported)).store);
    std::ifstream kept(folder + "/records.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), writeRecords(imported));
}

TEST(WebRecords, TheOwnSetPlayedElsewhereContinuesFromThePagesCopy)
{
    ScratchDir dir;
    const std::string elsewhere = dir.write("desktop/Brimvale.txt", twoLevels());
    const std::string own = dir.write("levels/Brimvale.txt", twoLevels());
    const std::string folder = (dir.path / "records").string();
    {
        RecordsPage page(folder, own);
        winTheFirstLevel(page, elsewhere);
    }
    std::filesystem::remove(elsewhere);
    RecordsPage again(folder, own);
    again.react = [&](const Batch& b) {
        if (b.has("[\"window\",\"main\",\"show\"]")) again.post("close", "main");
    };
    again.play(false);
    EXPECT_EQ(again.first("[\"file\","), -1);
    EXPECT_EQ(again.game->state().levelfile, own);
    EXPECT_EQ(again.game->state().curlevel, 2);
}
