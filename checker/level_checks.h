// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The checks of each level the game plays: its name, its rows and codes, its
// character, its way out and its message.
#pragma once

#include <string>

class CheckContext;

// `path` tells whether the set is the game's own (empty: not known).
void checkLevels(CheckContext& cx, const std::string& path);
