// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The hold-switch tick, run by the HoldSwitch timer every 75 ms,
// independent of the world tick.
#pragma once

struct GameState;

// Hold lasers come and go with their hold switches; anything standing on a
// falling floor falls and leaves a deep hole.
void holdSwitchTick(GameState& g);
