// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Writing a level set in the format the game reads: the message and the
// name quoted, then the 30 rows, one item a line, in the file's own line
// ends and encoding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editor/level_set.h"

struct WrittenSet {
    std::string bytes;
    bool windows1252 = false;  // false when the text no longer fits it
};

// What the game reads back from `bytes` is `set.levels`, for every set the
// reader can give and every edit the editor makes.
WrittenSet writeLevelSet(const LevelSet& set);

// Whether an item must be quoted to be read back as it is: a bare item loses
// the spaces and tabs before it and the spaces after it, and ends at a comma
// or a line end. A quoted item ends at the next double quote, so an item
// that needs quotes can never hold one.
bool needsQuotes(std::string_view item);

// The row's codes one after the other: 30 characters for a whole row.
std::string rowText(const StoredLevel& level, Layer layer, int row);

// UTF-8 text as Windows-1252 bytes, or nothing when a character has no byte.
std::optional<std::string> encodeWindows1252(std::string_view utf8);
