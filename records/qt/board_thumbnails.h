// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Small pictures of boards for the level list: each tile picture shrunk
// once to a few pixels, a board then put together cell by cell.
#pragma once

#include <QImage>

struct StoredLevel;

class BoardThumbnails {
public:
    // Each cell drawn `cellPixels` wide (2 to 16).
    explicit BoardThumbnails(int cellPixels);

    // The board of `level` as its first position shows it.
    QImage board(const StoredLevel& level) const;
    int side() const { return 15 * cell_; }

private:
    int cell_;
    std::array<QImage, 100> tiles_;  // picture 0..99 at the cell's size
};
