// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "records/qt/board_thumbnails.h"

#include <cstring>

#include "levels/level_data.h"
#include "screens/qt/pictures.h"

// Shrinks the hundred tile pictures once, when constructed, so that each board after that is only
// a copying of rows of pixels. The cell size is held between 2 and kTileSize, and side() follows
// the held size, not the one asked for.
BoardThumbnails::BoardThumbnails(int cellPixels) : cell_(qBound(2, cellPixels, kTileSize))
{
    for (int pic = 0; pic < static_cast<int>(tiles_.size()); ++pic)
        tiles_[static_cast<std::size_t>(pic)] = tilePicture(pic)
                                                    .toImage()
                                                    .convertToFormat(QImage::Format_RGB32)
                                                    .scaled(cell_, cell_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage BoardThumbnails::board(const StoredLevel& level) const
{
    QImage image(side(), side(), QImage::Format_RGB32);
    // RGB32 takes four bytes a pixel; the tiles were converted to it too, so their rows can be
    // copied as they are.
    const std::size_t rowBytes = static_cast<std::size_t>(cell_) * 4;
    for (int cell = 0; cell < kGridCells; ++cell) {
        const QImage& tile = tiles_[static_cast<std::size_t>(displayPicture(level.layer[0][cell], level.layer[1][cell]))];
        // Cells run row by row: on a board 15 wide with cells of 3 pixels, cell 16 lands at x 3, y
        // 3.
        const int x = (cell % kSide) * cell_;
        const int y = (cell / kSide) * cell_;
        for (int line = 0; line < cell_; ++line)
            std::memcpy(image.scanLine(y + line) + static_cast<std::size_t>(x) * 4, tile.constScanLine(line), rowBytes);
    }
    return image;
}
