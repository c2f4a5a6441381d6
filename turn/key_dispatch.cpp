#include "turn/key_dispatch.h"

#include "levels/game_state.h"

void keydown(GameState&, int) {}
