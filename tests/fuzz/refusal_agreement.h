// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Whether the checker agrees with the game about the same bytes: it plays the
// same number of levels, and a file the game refuses has an error finding
// that says why.
#pragma once

#include <string>

#include "checker/level_set_check.h"
#include "levels/level_reader.h"

// Empty when they agree; otherwise what differs.
std::string refusalDisagreement(const LevelSetRead& read, const LevelSetCheck& check);
