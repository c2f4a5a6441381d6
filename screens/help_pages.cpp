// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/help_pages.h"

#include <array>

#include "levels/tile_catalogue.h"

namespace {

// The tile of each row, page by page; its caption is the catalogue's. The last
// row of page 5 is hidden (0).
constexpr int kPageTiles[kHelpPages][kHelpRows] = {
    {16, 18, 17, 21, 11, 30, 31, 9, 22, 32},
    {25, 35, 1, 5, 40, 85, 79, 19, 20, 86},
    {10, 87, 99, 88, 93, 96, 57, 61, 63, 67},
    {42, 48, 51, 46, 47, 12, 13, 14, 15, 69},
    {70, 71, 76, 80, 83, 41, 43, 44, 45, 0},
};

constexpr auto kPages = [] {
    std::array<std::array<HelpRow, kHelpRows>, kHelpPages> pages{};
    for (int page = 0; page < kHelpPages; ++page)
        for (int row = 0; row < kHelpRows; ++row)
            if (const int tile = kPageTiles[page][row]; tile != 0)
                pages[page][row] = {tile, findTile(Code::of(tile))->caption};
    return pages;
}();

// Every tile with a caption has its row, and every row's tile its caption.
static_assert([] {
    for (const TileInfo& tile : tileCatalogue()) {
        int rows = 0;
        for (const auto& page : kPageTiles)
            for (const int shown : page) rows += shown == tile.code.value();
        if (rows != (tile.caption ? 1 : 0)) return false;
    }
    return true;
}());

}  // namespace

const HelpRow& helpRow(int page, int row)
{
    return kPages[static_cast<std::size_t>(page - 1)][static_cast<std::size_t>(row)];
}
