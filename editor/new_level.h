// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The level that Add puts into a set: grass with no objects but a start and
// an exit, so that it can be played at once.
#pragma once

#include <string>
#include <vector>

#include "editor/level_set.h"

constexpr int kNewLevelStart = 7 * kSide + 2;
constexpr int kNewLevelExit = 7 * kSide + 12;

StoredLevel newLevel(const std::string& name);

// `wanted`, or `wanted` with the lowest " (n)" that no level of `levels` is
// called yet: the password reaches only the first level of a name.
std::string unusedName(const std::vector<StoredLevel>& levels, const std::string& wanted);
