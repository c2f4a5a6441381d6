// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// How large the main window may grow on its screen: the zoom steps that fit
// the room the window system leaves it, in a window or in full screen.
#pragma once

#include <functional>

#include <QSize>

// The size of everything a window adds around its board at a zoom (menu bar,
// status bar, frame); it may grow with the zoom.
using ChromeAt = std::function<QSize(int zoom)>;

// The largest zoom from 1 to `maxZoom` at which `board` (its size at 1x)
// scaled by the zoom, with the chrome around it, fits inside `room`; 1 when
// none does, since the board has no smaller size.
int largestZoomThatFits(QSize room, QSize board, const ChromeAt& chrome, int maxZoom);

// The zoom of a first start: the largest at which the board takes at most
// half the height of `room` (and fits it whole), so that a large screen does
// not open a postage stamp and a small one still shows the whole window.
int firstStartZoom(QSize room, QSize board, const ChromeAt& chrome, int maxZoom);
