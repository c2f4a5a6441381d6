// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Opening a level set for editing: the same reader as the game's, plus the
// file's line ends and encoding, which saving keeps.
#pragma once

#include <string>
#include <string_view>

#include "editor/level_set.h"
#include "levels/level_reader.h"

struct OpenedSet {
    LevelSetRead read;  // why the game would refuse it, if it would (its items moved into `set`)
    std::string bytes;  // the file as it was read, for the checker
    LevelSet set;
};

OpenedSet openLevelSet(const std::string& path);
OpenedSet levelSetFromBytes(std::string_view bytes);
