// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "enemies/seeker.h"

#include "enemies/enemy_step.h"
#include "play/game_state.h"

namespace {

int sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

void seek(GameState& g, int i, int j)
{
    const int cell = kSide * i + j;
    // Summed over every character on the board, so with two of them the aim
    // can lie two cells away. The start square "16" is not looked for.
    int dx = 0;
    int dy = 0;
    for (int c = 0; c < kGridCells; ++c) {
        if (!isCharacter(g.board().lv1[c])) continue;
        dx += sign(c % kSide - j);
        dy += sign(c / kSide - i);
    }
    if (!onBoard(i + dy, j + dx) || g.tickmoved[cell]) return;

    bool stepped = enemymove(g, cell, dx + kSide * dy, tile::Seeker);
    // Drawn whether or not the first attempt succeeded.
    const bool horizontalFirst = static_cast<int>(g.rnd() * 2) == 0;
    const int first = horizontalFirst ? dx : kSide * dy;
    const int second = horizontalFirst ? kSide * dy : dx;
    if (!stepped) stepped = enemymove(g, cell, first, tile::Seeker);
    if (!stepped) enemymove(g, cell, second, tile::Seeker);
}
