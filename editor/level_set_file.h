// Opening a level set for editing: the same reader as the game's, plus the
// file's line ends and encoding, which saving keeps.
#pragma once

#include <string>
#include <string_view>

#include "editor/level_set.h"
#include "levels/level_reader.h"

struct OpenedSet {
    LevelSetRead::Problem problem = LevelSetRead::Problem::None;
    bool tooManyLevels = false;  // only the first 100 were kept
    LevelSet set;
};

OpenedSet openLevelSet(const std::string& path);
OpenedSet levelSetFromBytes(std::string_view bytes);

// How the bytes of a file end their lines and are encoded.
FileFormat detectFormat(std::string_view bytes);
