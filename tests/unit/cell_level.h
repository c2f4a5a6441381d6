// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A small level drawn cell by cell, the floor and the object of each cell
// together, as the solver's tests draw theirs.
#pragma once

#include <string>
#include <vector>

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
