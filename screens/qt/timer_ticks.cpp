#include "screens/qt/timer_ticks.h"

#include <QTimer>

void deliverTicks(QTimer& timer, std::function<void()> tick)
{
    QObject::connect(&timer, &QTimer::timeout, &timer, std::move(tick), Qt::QueuedConnection);
}
