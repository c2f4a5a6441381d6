#include "world/cannons.h"

#include "levels/board_ops.h"
#include "levels/game_state.h"
#include "world/directions.h"

namespace {

// What a shot or a ball does depends only on what it meets.
enum class Target { Empty, Character, Shielded, Destructible, CannonTarget, Obstacle };

Target classify(Code c)
{
    if (c == "00") return Target::Empty;
    if (c == "18") return Target::Character;
    if (c == "99") return Target::Shielded;
    const int v = c.value();
    if ((v >= 5 && v <= 10) || (v >= 71 && v <= 80)) return Target::Destructible;
    if (c == "40") return Target::CannonTarget;
    // The character on its start square ("16") is among these: unharmed.
    return Target::Obstacle;
}

void put(GameState& g, int cell, Code c)
{
    g.board.lv1[cell] = c;
    g.redraw(cell);
}

void fire(GameState& g, int t, Code ball)
{
    // The draw is compared in single precision, as the game always has.
    if (!(static_cast<float>(g.rnd()) > 0.95f)) return;
    switch (classify(g.board.lv1[t])) {
    case Target::Empty:
    case Target::Destructible: put(g, t, ball); break;
    case Target::Character:
    case Target::CannonTarget: delete_(g, t); break;
    case Target::Shielded: put(g, t, "18"); break;
    case Target::Obstacle: break;
    }
}

void fly(GameState& g, int p, int t, Code ball)
{
    switch (classify(g.board.lv1[t])) {
    case Target::Empty:
    case Target::Destructible: put(g, t, ball); break;
    case Target::Character:
        // The level has restarted: the ball's old cell is not ours any more.
        delete_(g, t);
        return;
    case Target::Shielded: put(g, t, "18"); break;
    case Target::CannonTarget: delete_(g, t); break;
    case Target::Obstacle: break;
    }
    delete_(g, p);
}

}  // namespace

void cannon(GameState& g, int q, int i, int j)
{
    if (q < 1 || q > 4) return;
    const Direction& d = kDirections[q];
    const int p = kSide * i + j;
    const Code gun = Code::of(q);
    const Code ball = Code::of(q + 4);
    const bool edge = !fits(d, i, j);
    const Code here = g.board.lv1[p];
    if (here == gun) {
        if (!edge) fire(g, p + d.plus, ball);
    } else if (here == ball) {
        if (edge) delete_(g, p);
        else fly(g, p, p + d.plus, ball);
    }
}
