// Steps across the grid as rows and columns, so that every move can be
// checked against the board's edges before its cell number is formed: a cell
// number alone would let a step off one side wrap onto the next row.
#pragma once

#include "levels/game_state.h"
#include "turn/key_dispatch.h"

struct GridStep {
    int rows = 0;
    int cols = 0;

    constexpr int offset() const { return kSide * rows + cols; }
    constexpr GridStep times(int k) const { return {rows * k, cols * k}; }
};

// The one-cell step of an arrow key (37..40).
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

// True when the step from board cell i ends on the board.
constexpr bool landsOnBoard(int i, GridStep s)
{
    const int row = i / kSide + s.rows;
    const int col = i % kSide + s.cols;
    return row >= 0 && row < kSide && col >= 0 && col < kSide;
}
