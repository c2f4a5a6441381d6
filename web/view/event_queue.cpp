// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "web/view/event_queue.h"

// Passes events between threads through one mutex-guarded deque. Each event gets its number under
// the lock that queues it, so the numbers rise in queue order.
long EventQueue::post(PageEvent event)
{
    long seq = 0;
    {
        const std::lock_guard lock(mutex_);
        seq = event.seq = ++lastSeq_;
        events_.push_back(std::move(event));
    }
    posted_.notify_one();
    return seq;
}

std::optional<PageEvent> EventQueue::tryTake()
{
    const std::lock_guard lock(mutex_);
    if (events_.empty()) return std::nullopt;
    PageEvent event = std::move(events_.front());
    events_.pop_front();
    return event;
}

PageEvent EventQueue::take()
{
    std::unique_lock lock(mutex_);
    // The condition is tested before sleeping too, so an event posted earlier is not missed.
    posted_.wait(lock, [this] { return !events_.empty(); });
    PageEvent event = std::move(events_.front());
    events_.pop_front();
    return event;
}
