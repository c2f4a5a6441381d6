#include "world/world_tick.h"

#include "levels/game_state.h"

void worldtick(GameState&) {}
