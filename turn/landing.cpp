// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "turn/landing.h"

#include "play/board_ops.h"
#include "play/game_state.h"
#include "play/level_flow.h"
#include "play/object_step.h"

bool isOpen(const GameState& g, int t)
{
    return g.board().lv1[t] == tile::None && g.board().lv0[t] != tile::Mine;
}

bool messageSquare(GameState& g, int t, int i, Code& obj)
{
    if (g.board().lv0[t] != tile::MessageSquare || g.msgseen) return true;
    // The world ticks on while the box is open: the level may be restarted
    // under it, or the character moved, killed or robbed of its shield.
    const unsigned long level = g.loads;
    g.cue(Cue::Message);
    // The level's own words, never translated.
    g.message(kGameTitle, g.levelrows[g.curlevel].msg, false);
    g.abandonIfReplaced(level);
    g.msgseen = true;
    const Code now = g.board().lv1[i];
    if (!isCharacterOrStart(now)) return false;
    obj = movingCode(now);
    return true;
}

void stepOntoOpen(GameState& g, int i, int plus, Code& obj)
{
    const int t = i + plus;
    if (g.board().lv0[t] == tile::AntiCharacterFloor) return;
    if (!messageSquare(g, t, i, obj)) return;
    switchRule(g, t);
    // Something may have come in while the message box was open.
    if (!isOpen(g, t)) return;
    movetiny(g, i, plus, obj);
}

namespace {

bool isHazard(const Board& b, int t)
{
    return isEnemyOrCannonball(b.lv1[t]) || b.lv1[t] == tile::Explosion || b.lv0[t] == tile::Mine;
}

}  // namespace

bool contactRules(GameState& g, int i, int plus, Code& obj)
{
    const int t = i + plus;
    const Code there = g.board().lv1[t];
    const auto step = [&](Cue heard) {
        g.cue(heard);
        movetiny(g, i, plus, obj);
    };

    if (there == tile::Exit) {
        winner(g);
    } else if (there == tile::Gun) {
        ++g.guns;
        step(Cue::Gun);
    } else if (there == tile::Bomb) {
        ++g.bombs;
        step(Cue::Bomb);
    } else if (const int key = keyColour(there); key >= 0) {
        ++g.keys[key];
        step(Cue::Key);
    } else if (const int door = keydoorColour(there); door >= 0) {
        int& held = g.keys[door];
        if (held > 0) {
            --held;
            step(Cue::Door);
        }
    } else if (there == tile::Shield) {
        obj = tile::ShieldedCharacter;
        step(Cue::Shield);
    } else if (isHazard(g.board(), t)) {
        if (obj == tile::Character) {
            // Removing the character is its death, start square included.
            delete_(g, i);
        } else {
            obj = tile::Character;
            step(Cue::ShieldLost);
        }
    } else {
        return false;
    }
    return true;
}
