// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "world/holes.h"

#include <span>

#include "play/board_ops.h"
#include "play/game_state.h"

namespace {

// The neighbours of each hole, as direction numbers in the order removed.
constexpr int kHorizontal[] = {2, 1};      // left, right
constexpr int kVertical[] = {3, 4};        // up, down
constexpr int kAdjacent[] = {2, 1, 3, 4};  // left, right, up, down
constexpr int kDiagonal[] = {5, 6, 7, 8};  // up-left, up-right, down-left, down-right

std::span<const int> pattern(int hole)
{
    switch (hole) {
    case 81: return kHorizontal;
    case 82: return kVertical;
    case 83: return kAdjacent;
    case 84: return kDiagonal;
    default: return {};
    }
}

}  // namespace

void hole(GameState& g, int i, int j)
{
    const int p = kSide * i + j;
    for (const int q : pattern(g.board().lv1[p].value())) {
        const GridStep d = kDirections[q];
        if (!fits(d, i, j)) continue;
        // An empty neighbour is emptied again, unheard.
        if (g.board().lv1[p + d.offset()] != tile::None) g.cue(Cue::Swallow);
        delete_(g, p + d.offset());
    }
}
