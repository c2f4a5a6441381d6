// How play moves from level to level and how it ends: restarts, the level
// commands, dying, winning and the credits token.
#pragma once

struct GameState;

// Every moved flag set, then frozen.
void allmoved(GameState& g);
// Every moved flag cleared, and frozen cleared: the start of an arrow-key turn.
void resetmoved(GameState& g);

// Restarts play on level curlevel + 1 (the caller sets curlevel first) and
// abandons the event that asked for it: when the new level is on the screen,
// throws LevelReplaced (see game_state.h).
[[noreturn]] void reload(GameState& g);

// The level commands of the File menu (Reset is also the R key). Password
// returns only when no level has the name typed; the others never return.
[[noreturn]] void reset(GameState& g);
void password(GameState& g);
[[noreturn]] void open(GameState& g);
[[noreturn]] void exitGame(GameState& g);

// The death message, then the same level again. Called only by delete_.
[[noreturn]] void death(GameState& g);
// The exit was reached: the next level, or the end of the set.
[[noreturn]] void winner(GameState& g);
// The credits token was reached: the credits, for the game's own set only.
void finalabout(GameState& g);
