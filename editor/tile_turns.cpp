// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/tile_turns.h"

namespace {

// Compass points, clockwise from north, one bit each.
enum Point : unsigned { N = 1, NE = 2, E = 4, SE = 8, S = 16, SW = 32, W = 64, NW = 128 };

// A tile that points: its family and the points it shows. A truck also has
// the side it keeps its wall on, so that a mirrored right-hand truck becomes
// a left-hand one; a pipe bend is the corner it joins.
struct Pointing {
    int code;
    char family;
    unsigned points;
    unsigned side = 0;
};

constexpr Pointing kPointing[] = {
    // cannons and their balls
    {1, 'c', E}, {2, 'c', W}, {3, 'c', N}, {4, 'c', S},
    {5, 'b', E}, {6, 'b', W}, {7, 'b', N}, {8, 'b', S},
    // pipes: straight, crossed, bends by their corner, two bends
    {48, 'p', E | W}, {49, 'p', N | S}, {50, 'p', N | E | S | W},
    {51, 'p', NW}, {52, 'p', NE}, {53, 'p', SE}, {54, 'p', SW}, {55, 'p', SW | NE}, {56, 'p', SE | NW},
    // arrow floors: one way, both ways, diagonal, both ways diagonal
    {57, 'a', N}, {58, 'a', W}, {59, 'a', E}, {60, 'a', S}, {61, 'a', E | W}, {62, 'a', N | S},
    {63, 'a', NW}, {64, 'a', NE}, {65, 'a', SE}, {66, 'a', SW}, {67, 'a', NW | SE}, {68, 'a', NE | SW},
    // trucks: facing, and the side their wall is on
    {71, 't', E, S}, {72, 't', W, N}, {73, 't', N, E}, {74, 't', S, W},
    {75, 't', E, N}, {76, 't', W, S}, {77, 't', N, W}, {78, 't', S, E},
    // holes that open along a line
    {81, 'h', E | W}, {82, 'h', N | S},
    // rocks by the way they roll
    {88, 'r', S}, {89, 'r', N}, {90, 'r', W}, {91, 'r', E},
};

// Where each compass point goes, by its index clockwise from north.
unsigned turnPoints(unsigned points, Turn turn)
{
    unsigned out = 0;
    for (int d = 0; d < 8; ++d) {
        if (!(points & (1u << d))) continue;
        int to = d;
        switch (turn) {
        case Turn::MirrorLeftRight: to = (8 - d) % 8; break;
        case Turn::MirrorUpDown: to = (12 - d) % 8; break;
        case Turn::Clockwise: to = (d + 2) % 8; break;
        case Turn::Anticlockwise: to = (d + 6) % 8; break;
        }
        out |= 1u << to;
    }
    return out;
}

}  // namespace

Code turnedCode(Code code, Turn turn)
{
    if (!code.isTwoDigit()) return code;
    for (const Pointing& from : kPointing) {
        if (from.code != code.value()) continue;
        const unsigned points = turnPoints(from.points, turn), side = turnPoints(from.side, turn);
        for (const Pointing& to : kPointing)
            if (to.family == from.family && to.points == points && to.side == side) return Code::of(to.code);
        return code;
    }
    return code;
}
