// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The gamepads through SDL's game-controller interface: pads plugged in
// before or while the game runs are opened, unplugged ones closed, and their
// buttons and left stick reported. SDL is started for game controllers only
// (no window, no sound of its own).
#pragma once

#include <map>

#include "screens/qt/gamepad_source.h"

struct _SDL_GameController;

class SdlGamepadSource : public GamepadSource {
public:
    SdlGamepadSource();
    ~SdlGamepadSource() override;
    SdlGamepadSource(const SdlGamepadSource&) = delete;
    SdlGamepadSource& operator=(const SdlGamepadSource&) = delete;

    // Whether SDL could start; without it no pad is ever seen.
    bool working() const { return working_; }
    std::vector<PadEvent> poll() override;

private:
    bool working_ = false;
    std::map<int, _SDL_GameController*> open_;  // by SDL's instance id
};
