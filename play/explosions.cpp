#include "play/explosions.h"

#include "play/board_ops.h"
#include "play/game_state.h"

void expl(GameState& g, int x, int y)
{
    const int c = kSide * y + x;
    // A blast that kills the character restarts the level, and the rest of
    // the blast is abandoned with the event.
    if (x < 14) expl2(g, c, +1);
    if (x > 0) expl2(g, c, -1);
    if (y > 0) expl2(g, c, -kSide);
    if (y < 14) expl2(g, c, +kSide);
}

void expl2(GameState& g, int i, int plus)
{
    const int t = i + plus;
    const Code object = g.board().lv1[t];
    // Cannon targets, and solids stored on both layers, withstand a blast.
    if (object == g.board().lv0[t] || object == tile::CannonTarget) return;
    // The character is not silently replaced: it dies like any other death.
    if (isCharacterOrStart(object)) {
        delete_(g, t);
        return;
    }
    g.setObject(t, tile::Explosion);
}
