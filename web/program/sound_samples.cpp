// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The game's sounds for the page, made here by the synthesizer the desktop
// game's build uses, so that no sound file is downloaded. The page asks on
// its own thread, while the game plays on its thread: each sound is made
// once, under a lock.
#include <emscripten.h>

#include <array>
#include <cstdint>
#include <mutex>

#include "sound/sound_effects.h"

namespace {

// Index: a cue, then the credits music.
const synth::Samples& samples(int which)
{
    static std::mutex lock;
    static std::array<synth::Samples, kCueCount + 1> made;
    static std::array<bool, kCueCount + 1> done{};
    const std::lock_guard<std::mutex> hold(lock);
    if (!done[which]) {
        made[which] = which == kCueCount ? creditsMusic() : cueSound(static_cast<Cue>(which));
        done[which] = true;
    }
    return made[which];
}

bool known(int which) { return which >= 0 && which <= kCueCount; }

}  // namespace

// How many samples sound `which` has (a cue's number, or the number of cues
// for the credits music), at the synthesizer's rate; 0 for no such sound.
extern "C" EMSCRIPTEN_KEEPALIVE int brimvale_sound_length(int which)
{
    return known(which) ? static_cast<int>(samples(which).size()) : 0;
}

// Where its 16-bit samples lie in the module's memory.
extern "C" EMSCRIPTEN_KEEPALIVE const std::int16_t* brimvale_sound_samples(int which)
{
    return known(which) ? samples(which).data() : nullptr;
}

// How many cues there are: the number of the credits music.
extern "C" EMSCRIPTEN_KEEPALIVE int brimvale_sound_cues()
{
    return kCueCount;
}

// The rate they are made at.
extern "C" EMSCRIPTEN_KEEPALIVE int brimvale_sound_rate()
{
    return synth::kSampleRate;
}
