// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Starting the game as its command line asks: on a level set named there
// instead of the dialog's choice (a file the game refuses still shows its
// message, and then the dialog), and on a level given by its number or name,
// reached as Password reaches it.
#pragma once

#include <optional>
#include <string>

#include <QString>

class GameInput;
class QtView;
struct GameState;

struct StartRequest {
    QString file;  // empty: the dialog asks
    std::optional<QString> level;
};

// The start-up level load, then the level asked for. Returns whether the
// game started (the dialog was not cancelled).
bool startGame(QtView& view, GameInput& game, const StartRequest& request);
// The same in a game under way, as File > Open and Password would.
void openInGame(QtView& view, GameInput& game, const StartRequest& request);

// The level that `wanted` names in the set in play: a whole number from 1 to
// the number of levels is a level's number, anything else a level's name
// (the first level of that name, as Password finds it). 0 when none.
int levelNamed(const GameState& g, const std::string& wanted);
