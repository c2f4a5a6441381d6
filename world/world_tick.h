// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The world tick, run by the EnemyCounter timer every 75 ms.
#pragma once

struct GameState;

// Six phases in order: start, explosions fade, cannons and cannonballs,
// rocks, holes, enemies.
void worldTick(GameState& g);
