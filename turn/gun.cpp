#include "turn/gun.h"

#include <array>

#include "levels/game_state.h"
#include "turn/grid_steps.h"

namespace {

struct Shot {
    GridStep way;
    Code ball;  // the cannonball flying that way
};

constexpr std::array<Shot, 4> kShots{{
    {{0, +1}, "05"},
    {{0, -1}, "06"},
    {{-1, 0}, "07"},
    {{+1, 0}, "08"},
}};

// A shot replaces what it hits only when that is an enemy, a cannonball or a
// cannon target; anything else stops it.
bool takesShot(Code c)
{
    const int v = c.value();
    return c == "00" || c == "40" || (v >= 5 && v <= 10) || (v >= 71 && v <= 80);
}

}  // namespace

void firegun(GameState& g)
{
    if (g.guns <= 0) return;
    --g.guns;  // spent even when no shot can leave
    for (int c = 0; c < kGridCells; ++c) {
        if (!isCharacter(g.board.lv1[c])) continue;
        for (const Shot& shot : kShots) {
            if (!landsOnBoard(c, shot.way)) continue;
            const int t = c + shot.way.offset();
            if (!takesShot(g.board.lv1[t])) continue;
            g.board.lv1[t] = shot.ball;
            g.redraw(t);
        }
    }
}
