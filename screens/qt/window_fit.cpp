// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/window_fit.h"

#include <algorithm>

// Picks a zoom by stepping down from the largest until the size limits hold, with 1 as the floor.
int largestZoomThatFits(QSize room, QSize board, const ChromeAt& chrome, int maxZoom)
{
    for (int zoom = maxZoom; zoom > 1; --zoom) {
        const QSize needed = board * zoom + chrome(zoom);
        if (needed.width() <= room.width() && needed.height() <= room.height()) return zoom;
    }
    return 1;
}

int firstStartZoom(QSize room, QSize board, const ChromeAt& chrome, int maxZoom)
{
    // With a board 300 high and a room 1080 high, 3 (900) and 2 (600) exceed 540, leaving 1.
    int zoom = largestZoomThatFits(room, board, chrome, maxZoom);
    while (zoom > 1 && board.height() * zoom > room.height() / 2) --zoom;
    return zoom;
}
