// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/new_level.h"
#include "levels/tiles.h"

#include <algorithm>

// Builds a fresh level by filling both layers whole before two object cells are set, and finds a
// free name by counting up a suffix.
StoredLevel newLevel(const std::string& name)
{
    StoredLevel level;
    level.name = name;
    codesOf(level, Layer::Floor).fill(tile::Grass);
    codesOf(level, Layer::Object).fill(tile::None);
    codesOf(level, Layer::Object)[kNewLevelStart] = tile::Start;
    codesOf(level, Layer::Object)[kNewLevelExit] = tile::Exit;
    return level;
}

std::string unusedName(const std::vector<StoredLevel>& levels, const std::string& wanted)
{
    const auto taken = [&](const std::string& name) {
        return std::any_of(levels.begin(), levels.end(), [&](const StoredLevel& l) { return l.name == name; });
    };
    std::string name = wanted;
    // With "A" and "A (2)" taken, "A" becomes "A (3)"; a free name comes back unchanged.
    for (int n = 2; taken(name); ++n) name = wanted + " (" + std::to_string(n) + ")";
    return name;
}
