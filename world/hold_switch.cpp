#include "world/hold_switch.h"

#include "levels/board_ops.h"
#include "levels/game_state.h"

// A kill restarts the level before delete_ returns; the tick then ends at
// once. It tells from the code it removed, not from dead, which belongs to
// the world tick.

namespace {

bool isAnyCharacter(Code c) { return isCharacter(c) || c == "16"; }

// Colour k (5 red .. 9 dark green) is free when one of its hold switches
// ("25".."29") has nothing standing on it.
bool colourFree(const GameState& g, int k)
{
    for (int cell = 0; cell < kGridCells; ++cell)
        if (g.board.lv0[cell].value() == 20 + k && g.board.lv1[cell] == "00") return true;
    return false;
}

void removeLasers(GameState& g, int k)
{
    for (int cell = 0; cell < kGridCells; ++cell)
        if (g.board.lv1[cell].value() == 30 + k) delete_(g, cell);
}

// The lasers of colour k come back where the level put them. Returns false
// when one came back onto the character and killed it.
bool restoreLasers(GameState& g, int k)
{
    const Code laser = Code::of(30 + k);
    const auto& stored = g.levelrows[g.curlevel].layer[1];
    for (int cell = 0; cell < kGridCells; ++cell) {
        if (stored[cell].value() != 30 + k) continue;
        if (isAnyCharacter(g.board.lv1[cell])) {
            delete_(g, cell);
            return false;
        }
        g.board.lv1[cell] = laser;
        g.redraw(cell);
    }
    return true;
}

void collapseFallingFloors(GameState& g)
{
    Board& b = g.board;
    for (int cell = 0; cell < kGridCells; ++cell) {
        if (b.lv0[cell] != "41" || b.lv1[cell] == "00") continue;
        b.lv0[cell] = "12";
        const Code fell = b.lv1[cell];
        delete_(g, cell);
        // The restarted level keeps its falling floor: no "12" over it.
        if (isAnyCharacter(fell)) return;
        b.lv1[cell] = "12";
        g.redraw(cell);
    }
}

}  // namespace

void holdswitchtick(GameState& g)
{
    for (int k = 5; k <= 9; ++k) {
        if (!colourFree(g, k)) removeLasers(g, k);
        else if (!restoreLasers(g, k)) return;
    }
    collapseFallingFloors(g);
}
