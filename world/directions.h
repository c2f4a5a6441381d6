// The eight direction numbers that cannons, cannonballs, rocks, holes and
// enemies share, with their cell offsets and the board bounds they need.
#pragma once

#include "levels/game_state.h"

struct Direction {
    int plus;  // cell offset
    int drow;
    int dcol;
};

// Index 1..8: right, left, up, down, up-left, up-right, down-left, down-right.
inline constexpr Direction kDirections[9] = {
    {0, 0, 0},     {+1, 0, +1},   {-1, 0, -1},   {-kSide, -1, 0}, {+kSide, +1, 0},
    {-16, -1, -1}, {-14, -1, +1}, {+14, +1, -1}, {+16, +1, +1},
};

constexpr bool onBoard(int row, int col) { return row >= 0 && row < kSide && col >= 0 && col < kSide; }

// Whether a step in direction d from row i, column j stays on the board:
// no step wraps to another row or leaves the grid.
constexpr bool fits(const Direction& d, int i, int j) { return onBoard(i + d.drow, j + d.dcol); }

// The direction of a cell offset (+-1, +-14, +-15, +-16); offsets that name no
// direction give the zero direction.
constexpr Direction directionOf(int plus)
{
    for (const Direction& d : kDirections)
        if (d.plus == plus) return d;
    return kDirections[0];
}
