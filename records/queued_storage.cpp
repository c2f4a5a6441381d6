// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "records/queued_storage.h"

// Runs another storage's writes and removals on a thread of its own. write and remove put steps in
// a queue under mutex_, and work does them from the front with the mutex released, so that play
// can queue more meanwhile. changed_ wakes both the worker, for new steps, and flush, for finished
// ones, hence notify_all. worker_ is the last member declared, so the thread starts with the
// queue, mutex and flags already made.
QueuedStorage::QueuedStorage(RecordsStorage& inner) : inner_(inner), worker_([this] { work(); }) {}

QueuedStorage::~QueuedStorage()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void QueuedStorage::work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !steps_.empty(); });
        if (steps_.empty()) return;  // stopping, and every step done
        const Step step = std::move(steps_.front());
        steps_.pop_front();
        busy_ = true;
        lock.unlock();
        std::optional<std::string> why;
        if (step.remove) inner_.remove(step.entry);
        else why = inner_.write(step.entry, step.bytes);
        lock.lock();
        busy_ = false;
        if (why) failures_.push_back(*why);
        if (why && failed) {
            // Told with the lock given back: whoever hears of it may ask at once.
            lock.unlock();
            failed();
            lock.lock();
        }
        changed_.notify_all();
    }
}

std::optional<std::string> QueuedStorage::write(const std::string& entry, const std::string& bytes)
{
    {
        // Only the last step is compared, which keeps the order between entries: with records and
        // then a run queued, newer records go behind the run they name.
        const std::lock_guard lock(mutex_);
        // A text not yet written gives way to the newer one, in its place.
        if (!steps_.empty() && !steps_.back().remove && steps_.back().entry == entry) steps_.back().bytes = bytes;
        else steps_.push_back({false, entry, bytes});
    }
    changed_.notify_all();
    return std::nullopt;
}

void QueuedStorage::remove(const std::string& entry)
{
    {
        const std::lock_guard lock(mutex_);
        steps_.push_back({true, entry, {}});
    }
    changed_.notify_all();
}

void QueuedStorage::flush()
{
    std::unique_lock lock(mutex_);
    // busy_ is asked too, because the step being done has already left the queue.
    changed_.wait(lock, [this] { return steps_.empty() && !busy_; });
}

RecordsStorage::Read QueuedStorage::read(const std::string& entry)
{
    flush();
    return inner_.read(entry);
}

std::optional<std::string> QueuedStorage::keepAside(const std::string& entry, const std::string& aside)
{
    flush();
    return inner_.keepAside(entry, aside);
}

std::vector<std::string> QueuedStorage::laterFailures()
{
    const std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    out.swap(failures_);
    return out;
}
