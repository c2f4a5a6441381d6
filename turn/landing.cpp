#include "turn/landing.h"

#include "levels/board_ops.h"
#include "levels/game_state.h"
#include "levels/level_flow.h"
#include "turn/character_code.h"
#include "turn/object_step.h"

bool isOpen(const GameState& g, int t)
{
    return g.board.lv1[t] == "00" && g.board.lv0[t] != "69";
}

bool messagesquare(GameState& g, int t, int i, Code& obj)
{
    if (g.board.lv0[t] != "30" || g.msgseen) return true;
    // The world ticks on while the box is open: the level may be restarted
    // under it, or the character moved, killed or robbed of its shield.
    const unsigned long level = g.loads;
    g.message("Brimvale!", g.levelrows[g.curlevel].msg, false);
    if (g.loads != level) return false;
    g.msgseen = true;
    const Code now = g.board.lv1[i];
    if (!holdsCharacter(now)) return false;
    obj = movingCode(now);
    return true;
}

void ontoopen(GameState& g, int i, int plus, Code& obj)
{
    const int t = i + plus;
    if (g.board.lv0[t] == "46") return;
    if (!messagesquare(g, t, i, obj)) return;
    switchrule(g, t);
    // Something may have come in while the message box was open.
    if (!isOpen(g, t)) return;
    movetiny(g, i, plus, obj);
}

namespace {

bool isHazard(const Board& b, int t)
{
    const int v = b.lv1[t].value();
    return (v >= 5 && v <= 10) || (v >= 71 && v <= 80) || b.lv1[t] == "98" || b.lv0[t] == "69";
}

}  // namespace

bool contactrules(GameState& g, int i, int plus, Code& obj)
{
    const int t = i + plus;
    const Code there = g.board.lv1[t];
    const int v = there.value();
    const auto step = [&] { movetiny(g, i, plus, obj); };

    if (there == "17") {
        winner(g);
    } else if (there == "85") {
        ++g.guns;
        step();
    } else if (there == "86") {
        ++g.bombs;
        step();
    } else if (v >= 92 && v <= 94) {
        ++g.keys[v - 92];
        step();
    } else if (v >= 95 && v <= 97) {
        int& held = g.keys[v - 95];
        if (held > 0) {
            --held;
            step();
        }
    } else if (there == "87") {
        obj = "99";
        step();
    } else if (isHazard(g.board, t)) {
        if (obj == "18") {
            // Removing the character is its death, start square included.
            delete_(g, i);
        } else {
            obj = "18";
            step();
        }
    } else {
        return false;
    }
    return true;
}
