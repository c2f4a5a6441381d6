#include "world/hold_switch.h"

#include "levels/game_state.h"

void holdswitchtick(GameState&) {}
