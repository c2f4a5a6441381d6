// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The moves a search tries from every position: one key, or none, and then
// the ticks that follow it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "levels/message.h"
#include "play/view.h"

enum class Move : std::uint8_t { Left, Right, Up, Down, Space, Enter, Wait };

// In the order a search tries them: of two shortest routes, the one whose
// first differing move comes earlier here is found.
inline constexpr std::array<Move, 7> kMoves = {Move::Left,  Move::Right, Move::Up,  Move::Down,
                                               Move::Space, Move::Enter, Move::Wait};

// The key code the move presses; 0 for a wait, which presses none.
constexpr int keyOf(Move m)
{
    constexpr int kKeys[] = {kKeyLeft, kKeyRight, kKeyUp, kKeyDown, kKeySpace, kKeyEnter, 0};
    return kKeys[static_cast<int>(m)];
}

// The key's name as a brimvale-script `key` line spells it; "wait" for a wait.
constexpr std::string_view moveName(Move m)
{
    constexpr std::string_view kNames[] = {"left", "right", "up", "down", "space", "enter", "wait"};
    return kNames[static_cast<int>(m)];
}

// What follows each key: "1 world tick and 1 hold tick", "2 world ticks and 2 hold ticks"...
inline Message ticksOfAMove(int ticks)
{
    return {BRIMVALE_COUNTED("Solver", "%n world ticks and %n hold ticks", "%n world tick and %n hold tick"), ticks};
}
