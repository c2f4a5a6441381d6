// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The records' writes on a thread of their own: done in order, a newer text
// of an entry replacing one not yet written, every one done before a read
// and before the storage goes, and a failure told afterwards.
#include <gtest/gtest.h>

#include <mutex>

#include "records/queued_storage.h"
#include "records/records_book.h"

namespace {

// Entries in memory that hold each write until let go, and note the order
// of what was done.
class HeldStorage : public MemoryStorage {
public:
    std::vector<std::string> done;

    std::optional<std::string> write(const std::string& entry, const std::string& bytes) override
    {
        std::unique_lock lock(mutex_);
        held_.wait(lock, [this] { return open_; });
        done.push_back("write " + entry + " " + bytes);
        if (entry == "refused") return std::string("disk full");
        entries[entry] = bytes;
        return std::nullopt;
    }
    void remove(const std::string& entry) override
    {
        const std::lock_guard lock(mutex_);
        done.push_back("remove " + entry);
        entries.erase(entry);
    }
    void open()
    {
        {
            const std::lock_guard lock(mutex_);
            open_ = true;
        }
        held_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable held_;
    bool open_ = false;
};

TEST(QueuedStorage, WritesInOrderTheLatestTextOfEachEntry)
{
    HeldStorage inner;
    {
        QueuedStorage queued(inner);
        EXPECT_FALSE(queued.write("records.txt", "1"));  // taken by the thread, held there
        EXPECT_FALSE(queued.write("best/a.script", "run"));
        EXPECT_FALSE(queued.write("records.txt", "2"));
        EXPECT_FALSE(queued.write("records.txt", "3"));  // replaces "2", not yet written
        queued.remove("best/a.script");
        inner.open();
        EXPECT_EQ(queued.read("records.txt").bytes, "3");
    }
    std::vector<std::string> expected = {"write records.txt 1", "write best/a.script run", "write records.txt 3",
                                         "remove best/a.script"};
    EXPECT_EQ(inner.done, expected);
    EXPECT_EQ(inner.entries.count("best/a.script"), 0u);
}

TEST(QueuedStorage, FinishesEveryWriteBeforeItGoes)
{
    HeldStorage inner;
    inner.open();
    {
        QueuedStorage queued(inner);
        for (int k = 0; k < 100; ++k) queued.write("e" + std::to_string(k % 7), std::to_string(k));
    }
    // Each entry holds the last text written to it.
    for (int k = 0; k < 7; ++k) EXPECT_EQ(inner.entries.at("e" + std::to_string(k)), std::to_string(99 - (99 - k) % 7)) << k;
}

TEST(QueuedStorage, TellsOfAWriteThatFailedAfterItReturned)
{
    HeldStorage inner;
    QueuedStorage queued(inner);
    int told = 0;
    queued.failed = [&told] { ++told; };
    EXPECT_FALSE(queued.write("refused", "x"));
    inner.open();
    queued.flush();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(queued.laterFailures(), std::vector<std::string>{"disk full"});
    EXPECT_TRUE(queued.laterFailures().empty());
}

TEST(QueuedStorage, ABookOnItSaysTheLaterFailureOnce)
{
    HeldStorage inner;
    inner.open();
    QueuedStorage queued(inner);
    RecordsBook book(queued, [] { return Moment{1798735200}; });
    book.setOpened("/s.txt", std::string(64, 'a'), {std::string(64, 'b')});
    struct Refusing : MemoryStorage {
        std::optional<std::string> write(const std::string&, const std::string&) override { return "read-only"; }
    } refusing;
    QueuedStorage refused(refusing);
    RecordsBook refusedBook(refused, [] { return Moment{1798735200}; });
    refusedBook.setOpened("/s.txt", std::string(64, 'a'), {std::string(64, 'b')});
    refusedBook.levelStarted(1, "One", {}, true);
    refused.flush();
    refusedBook.levelStarted(1, "One", {}, false);
    refused.flush();
    const std::vector<Message> notices = refusedBook.takeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].english().find("read-only"), std::string::npos);
    book.levelStarted(1, "One", {}, true);
    queued.flush();
    EXPECT_TRUE(book.takeNotices().empty());
    EXPECT_TRUE(inner.entries.count("records.txt"));
}

}  // namespace
