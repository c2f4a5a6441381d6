// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The sound cues: the moments of play that the game tells its view of, so
// that a player can hear what happens. Each cue is given where the thing
// happens and only when it changes something on the board or in the
// counters; the list of when each comes is at View::soundCue (view.h).
#pragma once

#include <array>
#include <string_view>

enum class Cue : int {
    Floor,       // the character stepped onto a special floor
    Push,        // a crate was pushed
    Key,         // a key was picked up
    Gun,         // a gun was picked up
    Bomb,        // a bomb was picked up
    Shield,      // a shield was picked up
    Door,        // a keydoor opened
    LasersOff,   // a switch or hold switch took lasers away
    LasersBack,  // hold lasers came back
    Shot,        // the player's gun fired
    Cannon,      // a cannon fired
    Explosion,   // an explosion went off
    Rock,        // a rolling rock came to rest
    Swallow,     // a hole, or a falling floor, swallowed an object
    Pipe,        // the character came out of a pipe
    ShieldLost,  // the character's shield was used up
    Target,      // a cannon target was destroyed
    Message,     // the level message opens
    Death,       // the character died
    Win,         // a level was won
};

inline constexpr int kCueCount = static_cast<int>(Cue::Win) + 1;

// The cue's name in logs and in the names of its sound: lower case, one word
// or words joined by '_'.
inline constexpr std::array<std::string_view, kCueCount> kCueNames = {
    "floor",  "push",    "key",       "gun",  "bomb",        "shield", "door",
    "lasers_off", "lasers_back", "shot", "cannon", "explosion", "rock", "swallow",
    "pipe",   "shield_lost", "target", "message", "death", "win",
};

constexpr std::string_view cueName(Cue cue) { return kCueNames[static_cast<int>(cue)]; }
