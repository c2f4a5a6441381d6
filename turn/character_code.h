// The character's codes: "16" on its start square, "18", "99" with a shield.
#pragma once

#include "levels/game_state.h"

inline bool holdsCharacter(Code c) { return c == "16" || isCharacter(c); }

// The code the character has once it has stepped: the start square is gone.
inline Code movingCode(Code c) { return c == "16" ? Code("18") : c; }
