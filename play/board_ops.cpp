// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "play/board_ops.h"

#include "play/game_state.h"
#include "play/level_flow.h"

void loadimgz(GameState& g)
{
    g.view.resetBoard();
}

void delete_(GameState& g, int a)
{
    const Code removed = g.board().lv1[a];
    g.setObject(a, tile::None);
    // The character on its start square dies like any other: without this it
    // would vanish and leave the level unplayable until a restart.
    if (isCharacterOrStart(removed)) death(g);
}
