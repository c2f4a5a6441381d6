// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/timer_ticks.h"

#include <QTimer>

void deliverTicks(QTimer& timer, std::function<void()> tick)
{
    // A tick queued before its timer stopped would do nothing in the game; it
    // is dropped, so that a recording need not write it down.
    QObject::connect(
        &timer, &QTimer::timeout, &timer,
        [&timer, tick = std::move(tick)] {
            if (timer.isActive()) tick();
        },
        Qt::QueuedConnection);
}
