// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Saving a file whole or not at all: the bytes go to a new file beside it,
// which then replaces it, so a crash or a full disk never leaves half a
// level set.
#pragma once

#include <string>

// Returns why saving failed, or empty when the file now holds `bytes`.
std::string saveAtomically(const std::string& path, const std::string& bytes);
