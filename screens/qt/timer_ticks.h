// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// How a timer's ticks reach the game.
#pragma once

#include <functional>

class QTimer;

// Delivers every timeout of `timer` to `tick` through the event queue. Qt
// never re-enters a timer's own timeout handler, so a tick that opened a
// message box would hold back every later tick of that timer until the box
// closed; a queued call returns at once and lets the next ticks run inside
// the box.
void deliverTicks(QTimer& timer, std::function<void()> tick);
