// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A thread to search on, beside the game: one job at a time, run below the
// game's priority so that the world never waits for it. A new job cancels
// the one running and takes the place of one still waiting; only the
// newest job's result is ever delivered, on the front end's own thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class SearchThread {
public:
    // A job searches (watching `cancel`) and returns what the front end is
    // to do with its result, on its own thread.
    using Job = std::function<std::function<void()>(const std::atomic<bool>& cancel)>;

    // `ready` is called on the search's thread when a result waits to be
    // delivered: the front end then calls deliver() on its own thread.
    explicit SearchThread(std::function<void()> ready);
    ~SearchThread();
    SearchThread(const SearchThread&) = delete;
    SearchThread& operator=(const SearchThread&) = delete;

    void run(Job job);
    // The job running and any waiting are dropped: nothing is delivered.
    void cancel();
    // Carries out the newest finished job's result, if it is still the
    // newest job asked for.
    void deliver();
    // A job is waiting or running.
    bool busy() const;

private:
    void loop();

    std::function<void()> ready_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    Job waiting_;
    std::function<void()> result_;
    unsigned long asked_ = 0;     // jobs given
    unsigned long finished_ = 0;  // the number of the job whose result waits
    bool running_ = false;
    bool stopping_ = false;
    std::atomic<bool> cancel_{false};
    std::thread thread_;
};
