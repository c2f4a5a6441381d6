// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "world/cannons.h"

#include "play/board_ops.h"
#include "play/game_state.h"

namespace {

// What a shot or a ball does depends only on what it meets.
enum class Target { Empty, Character, Shielded, Destructible, CannonTarget, Obstacle };

Target classify(Code c)
{
    if (c == tile::None) return Target::Empty;
    if (c == tile::Character) return Target::Character;
    if (c == tile::ShieldedCharacter) return Target::Shielded;
    if (isEnemyOrCannonball(c)) return Target::Destructible;
    if (c == tile::CannonTarget) return Target::CannonTarget;
    // The character on its start square ("16") is among these: unharmed.
    return Target::Obstacle;
}

// What a shot or a ball is heard doing to what it meets, besides a death.
void hearHit(GameState& g, Target target)
{
    if (target == Target::Shielded) g.cue(Cue::ShieldLost);
    if (target == Target::CannonTarget) g.cue(Cue::Target);
}

void fire(GameState& g, int t, Code ball)
{
    // The draw is compared in single precision, as the game always has.
    if (!(static_cast<float>(g.rnd()) > 0.95f)) return;
    const Target target = classify(g.board().lv1[t]);
    if (target == Target::Obstacle) return;  // a shot into a wall is not heard
    g.cue(Cue::Cannon);
    hearHit(g, target);
    switch (target) {
    case Target::Empty:
    case Target::Destructible: g.setObject(t, ball); break;
    case Target::Character:
    case Target::CannonTarget: delete_(g, t); break;
    case Target::Shielded: g.setObject(t, tile::Character); break;
    case Target::Obstacle: break;
    }
}

// The ball in cell p flies on into cell t, or ends there. Killing the
// character ends the tick at once: the ball's cell is the old level's.
void fly(GameState& g, int p, int t, Code ball)
{
    const Target target = classify(g.board().lv1[t]);
    hearHit(g, target);
    switch (target) {
    case Target::Empty:
    case Target::Destructible: g.setObject(t, ball); break;
    case Target::Character:
    case Target::CannonTarget: delete_(g, t); break;
    case Target::Shielded: g.setObject(t, tile::Character); break;
    case Target::Obstacle: break;
    }
    delete_(g, p);
}

}  // namespace

void cannon(GameState& g, int q, int i, int j)
{
    if (q < 1 || q > 4) return;
    const GridStep d = kDirections[q];
    const int p = kSide * i + j;
    const Code ball = tile::cannonballFlying(q);
    const bool edge = !fits(d, i, j);
    const Code here = g.board().lv1[p];
    if (here == tile::cannonFacing(q)) {
        if (!edge) fire(g, p + d.offset(), ball);
    } else if (here == ball) {
        if (edge) delete_(g, p);
        else fly(g, p, p + d.offset(), ball);
    }
}
