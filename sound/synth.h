// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A small synthesizer for the game's sounds: tones and noise with a pitch
// slide and an envelope, mixed into 16-bit samples. It uses plain arithmetic
// only (no library sine or exponential), so that every compiler, the
// browser's included, makes the same samples from the same voices.
#pragma once

#include <cstdint>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 22050;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// One sound of an effect: a wave whose pitch slides from `fromHz` to `toHz`
// over its length, shaped by its envelope. For noise the pitch is the rate at
// which a new random level is taken: low rates rumble, high rates hiss.
struct Voice {
    Wave wave = Wave::Square;
    double at = 0;          // seconds from the start of the effect
    double length = 0.1;    // seconds
    double fromHz = 440;
    double toHz = 440;
    double volume = 0.2;    // the envelope's peak, of full scale
    double attack = 0.005;  // seconds of the rise to the peak
    // After the attack the level falls as (1 - x)^decay over the rest of the
    // voice (x from 0 to 1); 0 holds it. Every voice ends with a short fade,
    // so that none clicks.
    int decay = 2;
    // 1 leaves the wave as it is; smaller values soften it (a one-pole
    // low-pass filter, 0 < tone <= 1).
    double tone = 1.0;
    double duty = 0.5;  // the share of a square wave's cycle spent high
};

using Samples = std::vector<std::int16_t>;

// The voices mixed, as long as the one that ends last; a mix that would pass
// full scale is clipped there.
Samples render(const std::vector<Voice>& voices);

// A pitch in equal temperament: semitones from A4 (440 Hz), exact on every
// machine.
double noteHz(int semitonesFromA4);

}  // namespace synth
