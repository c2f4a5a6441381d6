// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "solver/work_crew.h"

// The caller publishes a job under the mutex as a new generation, does member 0's share itself,
// then sleeps until the threads have counted themselves out.
WorkCrew::WorkCrew(int members) : members_(members < 1 ? 1 : members)
{
    for (int member = 1; member < members_; ++member) threads_.emplace_back([this, member] { serve(member); });
}

WorkCrew::~WorkCrew()
{
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

void WorkCrew::run(const std::function<void(int)>& job)
{
    {
        std::lock_guard lock(mutex_);
        job_ = &job;
        // Counts only the started threads: a crew of 4 waits for 3, a crew of 1 for none.
        running_ = members_ - 1;
        ++generation_;
    }
    wake_.notify_all();
    job(0);
    std::unique_lock lock(mutex_);
    // Workers hold only a pointer to the caller's job, so returning earlier could leave it
    // dangling.
    done_.wait(lock, [this] { return running_ == 0; });
    job_ = nullptr;
}

void WorkCrew::serve(int member)
{
    unsigned long seen = 0;
    for (;;) {
        const std::function<void(int)>* job = nullptr;
        {
            std::unique_lock lock(mutex_);
            // Comparing generations keeps a late worker from missing a job and a spurious wake
            // from repeating one.
            wake_.wait(lock, [&] { return closing_ || generation_ != seen; });
            if (closing_) return;
            seen = generation_;
            job = job_;
        }
        (*job)(member);
        {
            std::lock_guard lock(mutex_);
            --running_;
        }
        done_.notify_one();
    }
}
