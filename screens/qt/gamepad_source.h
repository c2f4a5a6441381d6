// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Where the gamepads' events come from: SDL's game-controller interface in
// the game, a fake in tests. Polled from the game's thread, never waiting.
#pragma once

#include <vector>

// The controls of a gamepad, laid out as SDL's game controllers are (the
// buttons of an Xbox-style pad, whatever the pad).
enum class PadButton { A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
                       DpadUp, DpadDown, DpadLeft, DpadRight, Other };
enum class PadAxis { LeftX, LeftY, Other };

struct PadEvent {
    enum class Kind { Plugged, Unplugged, Pressed, Released, Moved };
    Kind kind;
    int pad;              // which gamepad, as long as it stays plugged
    PadButton button{};   // Pressed, Released
    PadAxis axis{};       // Moved
    int value = 0;        // Moved: -32768 (left, up) .. 32767 (right, down)
};

class GamepadSource {
public:
    virtual ~GamepadSource() = default;
    // Whatever happened since the last poll, in its order; at once.
    virtual std::vector<PadEvent> poll() = 0;
};
