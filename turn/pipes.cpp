// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "turn/pipes.h"

#include <array>

#include "play/game_state.h"
#include "turn/key_dispatch.h"
#include "turn/landing.h"

namespace {

// One way through a pipe: entered with key n when it holds one of two codes,
// left at the exit, counted from the character's cell. Rows for one key are
// tried in order; an exit off the board refuses the entry.
struct PipeRoute {
    int key;
    Code pipeA;
    Code pipeB;
    GridStep exit;
};

constexpr std::array<PipeRoute, 12> kRoutes{{
    {kKeyLeft, "48", "50", {0, -2}},
    {kKeyLeft, "52", "55", {-1, -1}},
    {kKeyLeft, "53", "56", {+1, -1}},
    {kKeyRight, "48", "50", {0, +2}},
    {kKeyRight, "51", "56", {-1, +1}},
    {kKeyRight, "54", "55", {+1, +1}},
    {kKeyUp, "49", "50", {-2, 0}},
    {kKeyUp, "53", "56", {-1, +1}},
    {kKeyUp, "54", "55", {-1, -1}},
    {kKeyDown, "49", "50", {+2, 0}},
    {kKeyDown, "51", "56", {+1, -1}},
    {kKeyDown, "52", "55", {+1, +1}},
}};

}  // namespace

void pipeEntry(GameState& g, int n, int i, Code obj)
{
    const Code pipe = g.board().lv1[i + keyStep(n).offset()];
    for (const PipeRoute& route : kRoutes) {
        if (route.key != n || (pipe != route.pipeA && pipe != route.pipeB)) continue;
        if (!landsOnBoard(i, route.exit)) continue;
        pipemove(g, i, route.exit.offset(), obj);
        return;
    }
}

void pipemove(GameState& g, int i, int plus, Code& obj)
{
    // The landing check alone: a refused landing leaves the character in
    // front of the pipe, and a landing made has been made by the object step.
    standardcheck(g, i, plus, obj);
    // A landing that ends the level does not come back here; one that was
    // made has emptied the cell in front of the pipe.
    if (g.board().lv1[i] == tile::None) g.cue(Cue::Pipe);
}

void standardcheck(GameState& g, int i, int plus, Code& chartyp)
{
    if (isOpen(g, i + plus))
        stepOntoOpen(g, i, plus, chartyp);
    else
        contactRules(g, i, plus, chartyp);  // a pipe at the exit refuses the landing
}
