// How play moves from level to level and how it ends: restarts, the level
// commands, dying, winning and the credits token.
#pragma once

struct GameState;

// Every moved flag set, then frozen: the rest of a key turn does nothing.
void allmoved(GameState& g);
// Every moved flag cleared, then frozen: the start of an arrow-key turn.
void resetmoved(GameState& g);

// Restarts play on level curlevel + 1: the caller sets curlevel first.
// The new level is on the screen when this returns.
void reload(GameState& g);

// The level commands of the File menu (Reset is also the R key).
void reset(GameState& g);
void password(GameState& g);
void open(GameState& g);
[[noreturn]] void exitgame(GameState& g);

// The death message, then the same level again. Called only by delete_.
void death(GameState& g);
// The exit was reached: the next level, or the end of the set.
void winner(GameState& g);
// The credits token was reached: the credits, for the game's own set only.
void finalabout(GameState& g);
