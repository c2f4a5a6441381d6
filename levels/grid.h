// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Steps across the 15 x 15 grid. A step is checked against the board's edges
// as rows and columns before its cell number is formed: a cell number alone
// would let a step off one side wrap onto the next row.
#pragma once

constexpr int kSide = 15;
constexpr int kGridCells = 225;  // cells 0..224 form the board: cell = 15 * row + column
constexpr int kCells = 256;      // 225..255 hold the empty text
constexpr int kScanCells = 255;  // scans run over 0..254

struct GridStep {
    int rows = 0;
    int cols = 0;

    // The step as a change of cell number.
    constexpr int offset() const { return kSide * rows + cols; }
    constexpr GridStep times(int k) const { return {rows * k, cols * k}; }
};

constexpr bool onBoard(int row, int col) { return row >= 0 && row < kSide && col >= 0 && col < kSide; }

// Whether step s from row i, column j ends on the board.
constexpr bool fits(GridStep s, int i, int j) { return onBoard(i + s.rows, j + s.cols); }

// Whether step s from board cell `cell` (0..224) ends on the board.
constexpr bool landsOnBoard(int cell, GridStep s) { return fits(s, cell / kSide, cell % kSide); }

// The step whose change of cell number is `plus`, for the short steps the
// rules make (a pipe's exit is the longest: two cells): the column change is
// the one of -7..7 that `plus` leaves over rows.
constexpr GridStep stepOf(int plus)
{
    const int cols = ((plus % kSide) + kSide + 7) % kSide - 7;
    return {(plus - cols) / kSide, cols};
}

// The eight direction numbers that cannons, cannonballs, rocks, holes and
// enemies share. Index 1..8: right, left, up, down, up-left, up-right,
// down-left, down-right; index 0 is no step.
inline constexpr GridStep kDirections[9] = {
    {0, 0}, {0, +1}, {0, -1}, {-1, 0}, {+1, 0}, {-1, -1}, {-1, +1}, {+1, -1}, {+1, +1},
};
