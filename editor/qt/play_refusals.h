// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// What keeps the game from playing a level, said before Play in Place or
// Test-Play starts it: nobody to move, or a name an earlier level has (the
// game reaches a level by its Password, which leads to the earlier one).
#pragma once

#include <QString>

class LevelSetDocument;

// Why level `level` (0-based) cannot be played as it stands, or empty.
QString playRefusal(const LevelSetDocument& document, int level);
