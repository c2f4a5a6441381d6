// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/sdl_gamepad_source.h"

#include <SDL2/SDL.h>

namespace {

// Buttons without a case of their own, such as paddles or a touchpad, become Other, so a press of
// one is still reported.
PadButton buttonOf(Uint8 b)
{
    switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE: return PadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
    default: return PadButton::Other;
    }
}

// Only the left stick is told apart; the right stick and the triggers all come out as Other.
PadAxis axisOf(Uint8 a)
{
    switch (a) {
    case SDL_CONTROLLER_AXIS_LEFTX: return PadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY: return PadAxis::LeftY;
    default: return PadAxis::Other;
    }
}

}  // namespace

SdlGamepadSource::SdlGamepadSource()
{
    // The game's window is Qt's, never SDL's: SDL must not wait for a window
    // of its own to have the focus before it reports the pads.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // Nor take over Ctrl+C and SIGTERM, which it would turn into a quit event
    // of its own that the game never reads: they end the game as before.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL returns 0 on success. The hints come first because SDL reads them while it starts up.
    working_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlGamepadSource::~SdlGamepadSource()
{
    // A failed start left nothing to undo, and SDL counts its starts and quits, so an extra quit
    // could end another user's subsystem.
    if (!working_) return;
    // The pads are closed while the subsystem that owns them still runs.
    for (const auto& [id, pad] : open_) SDL_GameControllerClose(pad);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Empties SDL's queue without waiting and returns the events in the order SDL gave them.
std::vector<PadEvent> SdlGamepadSource::poll()
{
    std::vector<PadEvent> events;
    if (!working_) return events;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, good only for opening. Every later event carries the
            // instance id, so that is the key in open_. Pads present at start-up are announced by
            // this same event.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
                const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
                // Opening a pad twice gives the same handle with its count raised. A repeated
                // announcement therefore closes once, which drops the extra count and leaves the
                // stored handle open, and no second Plugged is sent.
                if (open_.emplace(id, pad).second) events.push_back({PadEvent::Kind::Plugged, id});
                else SDL_GameControllerClose(pad);
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Here `which` is already the instance id. A pad that is not in open_ goes unreported.
            if (const auto found = open_.find(e.cdevice.which); found != open_.end()) {
                SDL_GameControllerClose(found->second);
                open_.erase(found);
                events.push_back({PadEvent::Kind::Unplugged, e.cdevice.which});
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            events.push_back({e.type == SDL_CONTROLLERBUTTONDOWN ? PadEvent::Kind::Pressed : PadEvent::Kind::Released,
                              e.cbutton.which, buttonOf(e.cbutton.button)});
            break;
        case SDL_CONTROLLERAXISMOTION:
            // The empty braces fill the button field, which a move does not use. The value is
            // SDL's raw one, -32768 to 32767, with no dead zone applied.
            events.push_back({PadEvent::Kind::Moved, e.caxis.which, {}, axisOf(e.caxis.axis), e.caxis.value});
            break;
        default: break;
        }
    }
    return events;
}
