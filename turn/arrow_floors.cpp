// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "turn/arrow_floors.h"

#include <array>

#include "play/game_state.h"
#include "play/object_step.h"
#include "turn/key_dispatch.h"

namespace {

// A plain arrow refuses every arrow key but the one or two it may be left with.
struct PlainArrow {
    Code floor;
    int leaveA;
    int leaveB;  // 0 for an arrow with one way out
};

constexpr std::array<PlainArrow, 10> kPlainArrows{{
    {"57", kKeyUp, 0},
    {"58", kKeyLeft, 0},
    {"59", kKeyRight, 0},
    {"60", kKeyDown, 0},
    {"61", kKeyLeft, kKeyRight},
    {"62", kKeyUp, kKeyDown},
    {"63", kKeyUp, kKeyLeft},
    {"64", kKeyUp, kKeyRight},
    {"65", kKeyDown, kKeyRight},
    {"66", kKeyDown, kKeyLeft},
}};

struct DiagonalArrow {
    Code floor;
    int keyA;
    int keyB;
    GridStep step;
};

constexpr std::array<DiagonalArrow, 4> kDiagonalArrows{{
    {"67", kKeyLeft, kKeyUp, {-1, -1}},
    {"67", kKeyRight, kKeyDown, {+1, +1}},
    {"68", kKeyLeft, kKeyDown, {+1, -1}},
    {"68", kKeyUp, kKeyRight, {-1, +1}},
}};

}  // namespace

bool arrowcheck(const GameState& g, int n, int i)
{
    for (const PlainArrow& arrow : kPlainArrows)
        if (g.board().lv0[i] == arrow.floor) return n != arrow.leaveA && n != arrow.leaveB;
    return false;
}

void diagonalStep(GameState& g, int n, int i, Code obj)
{
    // The key turn has already checked moved[i].
    for (const DiagonalArrow& arrow : kDiagonalArrows) {
        if (g.board().lv0[i] != arrow.floor || (n != arrow.keyA && n != arrow.keyB)) continue;
        if (landsOnBoard(i, arrow.step) && g.board().lv1[i + arrow.step.offset()] == tile::None)
            movetiny(g, i, arrow.step.offset(), obj);
        return;
    }
}
