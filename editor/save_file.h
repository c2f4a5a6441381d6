// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Saving a file whole or not at all: the bytes go to a new file beside it,
// which then replaces it, so a crash or a full disk never leaves half a
// level set, and a kill or a failed save no stray file.
#pragma once

#include <string>

// The new file is written with no name (Linux's O_TMPFILE), or, where the
// file system has no such files, under a hidden name of its own.
enum class SaveWay { Unnamed, Named };

// Returns why saving failed, or empty when the file now holds `bytes`.
// What a save killed before it could tidy up left beside the file is taken
// away by the next save of that file.
std::string saveAtomically(const std::string& path, const std::string& bytes, SaveWay way = SaveWay::Unnamed);
