// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "hints/search_thread.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

// Below the game's priority: the search's threads (which inherit it) give
// way to the window's at once. Linux keeps a nice value per thread.
void lowerPriority()
{
#if defined(__linux__)
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
}

}  // namespace

SearchThread::SearchThread(std::function<void()> ready) : ready_(std::move(ready)), thread_([this] { loop(); }) {}

SearchThread::~SearchThread()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        waiting_ = nullptr;
        cancel_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SearchThread::run(Job job)
{
    {
        const std::lock_guard lock(mutex_);
        waiting_ = std::move(job);
        ++asked_;
        result_ = nullptr;
        if (running_) cancel_ = true;
    }
    wake_.notify_one();
}

void SearchThread::cancel()
{
    const std::lock_guard lock(mutex_);
    waiting_ = nullptr;
    ++asked_;
    result_ = nullptr;
    if (running_) cancel_ = true;
}

void SearchThread::deliver()
{
    std::function<void()> result;
    {
        const std::lock_guard lock(mutex_);
        if (finished_ != asked_) return;
        result = std::move(result_);
        result_ = nullptr;
    }
    if (result) result();
}

bool SearchThread::busy() const
{
    const std::lock_guard lock(mutex_);
    return running_ || waiting_ != nullptr;
}

void SearchThread::loop()
{
    lowerPriority();
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || waiting_ != nullptr; });
        if (stopping_) return;
        Job job = std::move(waiting_);
        waiting_ = nullptr;
        const unsigned long number = asked_;
        running_ = true;
        cancel_ = false;
        lock.unlock();
        std::function<void()> result;
        // A search that fails (out of memory, say) gives nothing to deliver.
        try {
            result = job(cancel_);
        } catch (...) {
            result = nullptr;
        }
        lock.lock();
        running_ = false;
        // A newer job asked for, or a cancel, drops this one's result.
        if (number != asked_ || stopping_) continue;
        result_ = std::move(result);
        finished_ = number;
        lock.unlock();
        ready_();
        lock.lock();
    }
}
