// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/box_key_guard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWidget>

namespace {

// The latest input event's window-system time, and when it was received.
struct InputTime {
    quint64 stamp = 0;
    QElapsedTimer since;
};

// Held in a function so that the watcher and the guards share one record, made at its first use.
InputTime& lastInput()
{
    static InputTime last;
    return last;
}

class InputTimeWatcher : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->isInputEvent()) {
            const quint64 stamp = static_cast<QInputEvent*>(event)->timestamp();
            // Only a later stamp moves the clock, so an event delivered late cannot set it back.
            if (stamp > lastInput().stamp) {
                lastInput().stamp = stamp;
                lastInput().since.start();
            }
        }
        // Watches only; the event goes on to its receiver.
        return false;
    }
};

// The window system's time now, from the last input event and the time
// passed since; 0 before any input event carried a time.
quint64 inputTimeNow()
{
    const InputTime& last = lastInput();
    if (last.stamp == 0) return 0;
    return last.stamp + static_cast<quint64>(last.since.elapsed());
}

// The guard filters the whole application, so events for other widgets, and for objects that are
// not widgets, must be told apart here.
bool inside(const QWidget* box, QObject* watched)
{
    const auto* widget = qobject_cast<QWidget*>(watched);
    return widget && (widget == box || box->isAncestorOf(widget));
}

}  // namespace

// Needs the QApplication to exist. Further calls do nothing, so there is one watcher.
void watchInputTimes()
{
    static InputTimeWatcher* watcher = nullptr;
    if (watcher) return;
    watcher = new InputTimeWatcher;
    watcher->setParent(qApp);
    qApp->installEventFilter(watcher);
}

BoxKeyGuard::BoxKeyGuard(QWidget* box) : box_(box), openedAt_(inputTimeNow())
{
    qApp->installEventFilter(this);
}

BoxKeyGuard::~BoxKeyGuard()
{
    qApp->removeEventFilter(this);
}

// Swallows keys that were pressed before the box opened, so that they cannot answer it. With
// openedAt_ at 5000, a press stamped 4990 is dropped and one stamped 5000 gets through. A dropped
// press is not entered in pressedInside_, so its repeats and its release are dropped too.
bool BoxKeyGuard::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
    if (!inside(box_, watched)) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    bool earlier = false;
    if (type == QEvent::KeyRelease) {
        earlier = !pressedInside_.contains(key->key());
    } else if (key->isAutoRepeat()) {
        earlier = !pressedInside_.contains(key->key());
    } else if (openedAt_ != 0 && key->timestamp() != 0 && key->timestamp() < openedAt_) {
        // Without a time on either side the press cannot be compared and counts as made in the
        // box.
        earlier = true;
    } else if (type == QEvent::KeyPress) {
        // A ShortcutOverride passes without being entered; the KeyPress that follows it does that.
        pressedInside_.insert(key->key());
    }
    // Accepting a ShortcutOverride tells Qt not to run a shortcut for that key.
    if (earlier) event->accept();
    return earlier;
}
