// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Writes that do not keep play waiting: the records are written whole at
// every level start, and a file written safely waits for the disk
// (the atomic save syncs it), so the writes go to a thread of their own, in
// order, a newer text of an entry replacing one not yet written. Reads and
// keeping aside wait for the writes before them. A write that fails is told
// by laterFailures(); the destructor waits for every write.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "records/records_storage.h"

class QueuedStorage : public RecordsStorage {
public:
    explicit QueuedStorage(RecordsStorage& inner);
    ~QueuedStorage() override;

    Read read(const std::string& entry) override;
    // Queued: returns at once, and tells of a failure later.
    std::optional<std::string> write(const std::string& entry, const std::string& bytes) override;
    void remove(const std::string& entry) override;
    std::optional<std::string> keepAside(const std::string& entry, const std::string& aside) override;
    std::string where() const override { return inner_.where(); }
    std::vector<std::string> laterFailures() override;

    // Waits until every write and removal queued so far is done.
    void flush();
    // Called on the writing thread when a write has failed.
    std::function<void()> failed;

private:
    struct Step {
        bool remove = false;
        std::string entry;
        std::string bytes;
    };
    void work();

    RecordsStorage& inner_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Step> steps_;
    bool busy_ = false;  // a step taken from the queue is being done
    bool stopping_ = false;
    std::vector<std::string> failures_;
    std::thread worker_;
};
