// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A message or input box answers only keys pressed while it is open. The
// rules open a box in the middle of a tick, so a Space or Enter the player
// pressed a moment earlier to fire or set off a bomb (still held, repeating,
// or on its way from the window system) would close the box before it could
// be read.
#pragma once

#include <QObject>
#include <QSet>

class QWidget;

// Notes the window system's time of the input events the program receives,
// so that a box can tell a press that began before it opened. Installed once
// on the application.
void watchInputTimes();

class BoxKeyGuard : public QObject {
public:
    // Guards `box` (and its children) for as long as the guard lives.
    explicit BoxKeyGuard(QWidget* box);
    ~BoxKeyGuard() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* box_;
    // The window system's time at which the box opened; 0 when unknown.
    quint64 openedAt_;
    // The keys first pressed while the box was open: only theirs count.
    QSet<int> pressedInside_;
};
