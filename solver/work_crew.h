// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A fixed crew of threads that run one job together and wait for the next:
// the calling thread is member 0, so a crew of one starts no thread at all.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class WorkCrew {
public:
    explicit WorkCrew(int members);
    ~WorkCrew();
    WorkCrew(const WorkCrew&) = delete;
    WorkCrew& operator=(const WorkCrew&) = delete;

    int size() const { return members_; }
    // Runs job(member) on every member at once; returns when all have
    // returned. A job must not throw.
    void run(const std::function<void(int member)>& job);

private:
    void serve(int member);

    int members_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int)>* job_ = nullptr;
    unsigned long generation_ = 0;
    int running_ = 0;
    bool closing_ = false;
};
