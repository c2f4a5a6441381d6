// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Level data: a board of two layers, one level as the set stores it, the most
// levels a set holds, and the display rule that gives a cell its picture. The
// reader, the checker and the editor work on these without the game state.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "levels/grid.h"
#include "levels/tile_code.h"
#include "levels/tiles.h"

constexpr int kMaxLevels = 100;

struct Board {
    std::array<Code, kCells> lv0{};  // floor
    std::array<Code, kCells> lv1{};  // objects; lv1 is over lv0
};

// One level of the set: message, name and its two layers, cell by cell as the
// rows give them (characters past the 30th of a row are not kept).
struct StoredLevel {
    std::string msg;
    std::string name;
    std::array<std::array<Code, kGridCells>, 2> layer{};
};

// The picture the display rule gives a cell: its object's, or its floor's
// when the object layer is "00".
inline int displayPicture(Code floor, Code object)
{
    return pictureOf(object == tile::None ? floor : object);
}
inline int displayPicture(const Board& b, int cell)
{
    return displayPicture(b.lv0[cell], b.lv1[cell]);
}

// The game's own set is known by its file name, exactly as written, after a
// folder separator: only there does the credits token lead to the credits.
inline bool isOwnLevelSet(std::string_view path)
{
    return path.ends_with("\\Brimvale.txt") || path.ends_with("/Brimvale.txt");
}
