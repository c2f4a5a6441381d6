// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "sound/sound_effects.h"

#include <array>

namespace {

using synth::noteHz;
using synth::Voice;
using synth::Wave;

// A plain note of a wave at a pitch (semitones from A4).
Voice note(Wave wave, double at, double length, int pitch, double volume, int decay = 2)
{
    Voice v;
    v.wave = wave;
    v.at = at;
    v.length = length;
    v.fromHz = v.toHz = noteHz(pitch);
    v.volume = volume;
    v.decay = decay;
    return v;
}

// A voice whose pitch slides from one frequency to another.
Voice slide(Wave wave, double at, double length, double fromHz, double toHz, double volume, int decay = 2,
            double tone = 1.0)
{
    Voice v;
    v.wave = wave;
    v.at = at;
    v.length = length;
    v.fromHz = fromHz;
    v.toHz = toHz;
    v.volume = volume;
    v.decay = decay;
    v.tone = tone;
    return v;
}

// Semitones from A4 of the notes the recipes use.
enum Pitch : int {
    C3 = -21, F3 = -16, G3 = -14, A3 = -12, C4 = -9, E4 = -5, G4 = -2, A4 = 0,
    C5 = 3, D5 = 5, E5 = 7, G5 = 10, A5 = 12, B5 = 14, C6 = 15, E6 = 19, G6 = 22, B6 = 26,
};

std::array<std::vector<Voice>, kCueCount> recipes()
{
    std::array<std::vector<Voice>, kCueCount> r;
    const auto at = [&](Cue c) -> std::vector<Voice>& { return r[static_cast<int>(c)]; };

    // A soft tap underfoot.
    at(Cue::Floor) = {slide(Wave::Triangle, 0, 0.07, 260, 190, 0.22, 3)};
    // Wood scraping over the floor, and its thump.
    at(Cue::Push) = {
        slide(Wave::Noise, 0, 0.13, 900, 500, 0.12, 1, 0.25),
        slide(Wave::Triangle, 0, 0.09, 120, 90, 0.22, 2),
    };
    // A little bell, up a fifth.
    at(Cue::Key) = {
        note(Wave::Sine, 0, 0.12, E6, 0.2),
        note(Wave::Sine, 0.07, 0.2, B6, 0.18),
    };
    // A metal click-clack.
    at(Cue::Gun) = {
        note(Wave::Square, 0, 0.04, E5, 0.1, 3),
        note(Wave::Square, 0.05, 0.06, B5, 0.1, 3),
        slide(Wave::Noise, 0, 0.03, 6000, 6000, 0.08, 3),
    };
    // A heavy round thing picked up: low and round.
    at(Cue::Bomb) = {
        slide(Wave::Triangle, 0, 0.16, 330, 220, 0.25, 2),
        slide(Wave::Noise, 0.02, 0.05, 3000, 3000, 0.05, 3, 0.5),
    };
    // A bright sweep upward with a shimmer.
    at(Cue::Shield) = {
        slide(Wave::Triangle, 0, 0.26, 400, 1200, 0.2, 1),
        slide(Wave::Sine, 0.05, 0.22, 800, 2400, 0.08, 2),
    };
    // A bolt drawn back, then the door swinging.
    at(Cue::Door) = {
        slide(Wave::Noise, 0, 0.04, 2500, 2500, 0.1, 3, 0.6),
        slide(Wave::Square, 0.04, 0.18, 180, 140, 0.1, 2, 0.3),
        note(Wave::Triangle, 0.04, 0.18, C4, 0.15),
    };
    // Lasers powering down, and up again.
    at(Cue::LasersOff) = {slide(Wave::Square, 0, 0.22, 1400, 250, 0.08, 1, 0.4)};
    at(Cue::LasersBack) = {slide(Wave::Square, 0, 0.22, 250, 1400, 0.08, 1, 0.4)};
    // The player's shot: a crack and a falling whistle.
    at(Cue::Shot) = {
        slide(Wave::Noise, 0, 0.06, 8000, 3000, 0.14, 2),
        slide(Wave::Square, 0, 0.12, 900, 250, 0.07, 2, 0.5),
    };
    // A cannon: a deeper boom.
    at(Cue::Cannon) = {
        slide(Wave::Noise, 0, 0.2, 1500, 200, 0.2, 2, 0.4),
        slide(Wave::Triangle, 0, 0.2, 150, 55, 0.25, 2),
    };
    // A blast that rolls away.
    at(Cue::Explosion) = {
        slide(Wave::Noise, 0, 0.5, 4000, 150, 0.32, 2, 0.5),
        slide(Wave::Triangle, 0, 0.35, 110, 40, 0.2, 2),
    };
    // A dull thud of stone.
    at(Cue::Rock) = {
        slide(Wave::Triangle, 0, 0.14, 95, 50, 0.3, 2),
        slide(Wave::Noise, 0, 0.06, 800, 400, 0.08, 2, 0.3),
    };
    // A gulp falling away.
    at(Cue::Swallow) = {slide(Wave::Sine, 0, 0.26, 520, 90, 0.25, 1)};
    // Rushing through a tube.
    at(Cue::Pipe) = {
        slide(Wave::Noise, 0, 0.24, 600, 4000, 0.1, 1, 0.3),
        slide(Wave::Sine, 0, 0.24, 300, 900, 0.12, 1),
    };
    // The shield fading: the sweep of picking it up, backwards.
    at(Cue::ShieldLost) = {slide(Wave::Triangle, 0, 0.22, 1100, 300, 0.2, 1)};
    // A cannon target shattering.
    at(Cue::Target) = {
        slide(Wave::Noise, 0, 0.18, 7000, 2000, 0.15, 2),
        note(Wave::Square, 0, 0.12, G5, 0.06, 2),
        note(Wave::Square, 0.03, 0.12, C6, 0.05, 2),
    };
    // A soft two-note chime.
    at(Cue::Message) = {
        note(Wave::Sine, 0, 0.3, G5, 0.16),
        note(Wave::Sine, 0.1, 0.3, C6, 0.14),
    };
    // Four notes down to a low thud.
    at(Cue::Death) = {
        note(Wave::Square, 0.0, 0.16, G4, 0.08, 1),
        note(Wave::Square, 0.16, 0.16, E4, 0.08, 1),
        note(Wave::Square, 0.32, 0.16, C4, 0.08, 1),
        slide(Wave::Triangle, 0.48, 0.4, noteHz(G3), noteHz(C3), 0.22, 2),
    };
    // Four notes up, the last one held, with a fifth under it.
    at(Cue::Win) = {
        note(Wave::Triangle, 0.0, 0.12, C5, 0.2, 1),
        note(Wave::Triangle, 0.1, 0.12, E5, 0.2, 1),
        note(Wave::Triangle, 0.2, 0.12, G5, 0.2, 1),
        note(Wave::Triangle, 0.3, 0.45, C6, 0.22, 2),
        note(Wave::Sine, 0.3, 0.45, G5, 0.08, 2),
    };
    return r;
}

const std::array<std::vector<Voice>, kCueCount>& allRecipes()
{
    static const auto r = recipes();
    return r;
}

}  // namespace

const std::vector<synth::Voice>& effectVoices(Cue cue)
{
    return allRecipes()[static_cast<int>(cue)];
}

synth::Samples cueSound(Cue cue)
{
    return synth::render(effectVoices(cue));
}

synth::Samples creditsMusic()
{
    // Four bars of 4/4 at 100 beats a minute: a tune of eighths and
    // quarters over a bass of half notes, in C major. Each row: the start
    // and length in eighths, the pitch.
    struct Step {
        int at;
        int length;
        int pitch;
    };
    static constexpr Step kTune[] = {
        {0, 2, E5},   {2, 1, G5},   {3, 1, A5},  {4, 2, G5},  {6, 2, E5},
        {8, 2, D5},   {10, 1, E5},  {11, 1, G5}, {12, 4, E5},
        {16, 2, C5},  {18, 1, D5},  {19, 1, E5}, {20, 2, G5}, {22, 2, A5},
        {24, 2, G5},  {26, 2, E5},  {28, 4, C5},
    };
    static constexpr Step kBass[] = {
        {0, 4, C3},  {4, 4, G3},  {8, 4, F3},  {12, 4, G3},
        {16, 4, A3}, {20, 4, F3}, {24, 4, G3}, {28, 4, C3},
    };
    constexpr double kEighth = 0.3;  // seconds at 100 beats a minute
    std::vector<Voice> voices;
    for (const Step& s : kTune) {
        Voice v = note(Wave::Triangle, s.at * kEighth, s.length * kEighth, s.pitch, 0.16, 1);
        v.attack = 0.01;
        voices.push_back(v);
    }
    for (const Step& s : kBass) {
        Voice v = note(Wave::Square, s.at * kEighth, s.length * kEighth, s.pitch, 0.07, 1);
        v.tone = 0.15;
        v.duty = 0.3;
        voices.push_back(v);
    }
    return synth::render(voices);
}
