// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// What the editor keeps of a level set: its levels in order, and the way its
// file was written, so that saving keeps the file's own line ends and
// encoding.
#pragma once

#include <vector>

#include "levels/level_data.h"
#include "levels/tile_catalogue.h"

// The codes of one layer of a level.
inline auto& codesOf(StoredLevel& level, Layer layer)
{
    return level.layer[static_cast<int>(layer)];
}
inline const auto& codesOf(const StoredLevel& level, Layer layer)
{
    return level.layer[static_cast<int>(layer)];
}
constexpr Layer kLayers[] = {Layer::Floor, Layer::Object};

enum class LineEnd { CrLf, Lf, Cr };

struct FileFormat {
    LineEnd lineEnd = LineEnd::CrLf;  // the level-set format's own
    bool windows1252 = false;         // the file was not UTF-8
    bool byteOrderMark = false;       // a UTF-8 file that began with one
};

struct LevelSet {
    std::vector<StoredLevel> levels;
    FileFormat format;
};

// One cell of one layer set to a code.
struct CellPut {
    Layer layer;
    int cell;
    Code code;
};
