// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A small level drawn cell by cell, the floor and the object of each cell
// together, as the solver's and the hints' tests draw theirs, and the rooms
// they share.
#pragma once

#include <string>
#include <vector>

#include "levels/grid.h"
#include "tests/support/level_set_text.h"

struct CellCode {
    int cell;
    const char* floor;
    const char* object;
};

// Grass and no object but for `cells`; of two for one cell, the later counts.
inline TestLevel cellLevel(const std::string& msg, const std::string& name, const std::vector<CellCode>& cells)
{
    TestLevel level{msg, name, {}, {}};
    for (const CellCode& c : cells) {
        level.floors.emplace_back(c.cell, c.floor);
        level.objects.emplace_back(c.cell, c.object);
    }
    return level;
}

// The cell of a row and a column.
constexpr int at(int row, int col) { return row * kSide + col; }

using Cells = std::vector<CellCode>;

// Walls in a ring round rows r0..r1 and columns c0..c1, as cells to add.
inline Cells ring(int r0, int c0, int r1, int c1)
{
    Cells walls;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (r == r0 || r == r1 || c == c0 || c == c1) walls.push_back({at(r, c), "21", "11"});
    return walls;
}

inline Cells operator+(Cells a, const Cells& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A room of rows 5..9, columns 0..8 (walls round it), with a niche on the
// right: a red hold laser at row 7, column 8 and the exit beyond it, walled in.
inline Cells laserRoom()
{
    return ring(5, 0, 9, 8) + Cells{{at(7, 8), "21", "35"}, {at(7, 9), "21", "17"}, {at(6, 9), "21", "11"},
                                    {at(8, 9), "21", "11"}, {at(7, 10), "21", "11"}};
}
