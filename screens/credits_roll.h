// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The credits roll's behaviour: lines rise one pixel per tick until the last
// one reaches the top.
#pragma once

struct GameState;

// The last credit line starts at top 610: it reaches the top after 610 ticks.
constexpr int kLastCreditTop = 610;

// One tick of CredTimer.
void creditsTick(GameState& g);
