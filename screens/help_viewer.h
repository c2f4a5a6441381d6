// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The help viewer's behaviour (which page, which buttons work), free of any
// toolkit: How to Play opens it, OK closes it.
#pragma once

struct GameState;

// How to Play: disables the main window, shows the help (loading it the
// first time) and pauses the world tick.
void howToPlay(GameState& g);
void helpNext(GameState& g);
void helpPrev(GameState& g);
// Hides the help and gives the main window back its keys and world tick.
void helpOk(GameState& g);
