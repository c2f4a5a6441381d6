// The enemy step: the one place where an enemy's step is decided, with the
// encounters that end an enemy or the character.
#pragma once

class Code;
struct GameState;

// Tries to step the enemy in cell i by offset plus (the caller keeps i + plus
// on the board), leaving obj, its own code, in the destination. Returns 1
// when the step was made; 0 when it was not, also when the enemy met a mine,
// the shield or the character (whose removal may have restarted the level:
// the caller tests dead).
int enemymove(GameState& g, int i, int plus, Code obj);
