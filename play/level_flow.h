// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// How play moves from level to level and how it ends: restarts, the level
// commands, dying, winning and the credits token.
#pragma once

#include "play/game_state.h"

// Every moved flag set, then frozen.
void allmoved(GameState& g);
// Every moved flag cleared, and frozen cleared: the start of an arrow-key turn.
void resetmoved(GameState& g);

// Restarts play on level curlevel + 1 (the caller sets curlevel first) and
// abandons the event that asked for it: when the new level is on the screen,
// throws LevelReplaced (see game_state.h). `why` goes into g.history.
[[noreturn]] void reload(GameState& g, LoadCause why);

// What the game says when the character dies, and when a level is won:
// the next level, the last one, or the credits of the game's own set. The
// game's own words are in the translators' context "Game".
inline constexpr const char* kGameTexts = "Game";
inline constexpr const char* kDeathText = BRIMVALE_NOOP("Game", "Excuse me, but I believe you're dead...");
inline constexpr const char* kLevelWonText = BRIMVALE_NOOP("Game", "You beat the level! Cool!");
inline constexpr const char* kSetWonTitle = BRIMVALE_NOOP("Game", "You're the master of Brimvale!");
inline constexpr const char* kGameFinishedText = BRIMVALE_NOOP("Game", "You have finished Brimvale! Wow!");
// A box's title of the game's own.
inline constexpr TextKey kGameTitle = BRIMVALE_TEXT("Game", "Brimvale!");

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
