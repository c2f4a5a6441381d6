// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The main window's key handler: one key press is one key turn.
#pragma once

#include "levels/grid.h"
#include "play/view.h"

struct GameState;

// Arrow keys move every character one step, R restarts, Space fires the gun,
// Enter sets off a bomb; every other key is ignored.
void keyDown(GameState& g, int n);

// The one-cell step of an arrow key (37..40); no step for any other key.
constexpr GridStep keyStep(int n)
{
    switch (n) {
    case kKeyLeft: return {0, -1};
    case kKeyUp: return {-1, 0};
    case kKeyRight: return {0, +1};
    case kKeyDown: return {+1, 0};
    default: return {};
    }
}
