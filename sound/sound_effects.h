// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The game's sounds: one short effect for each sound cue and a few bars of
// music for the credits roll, each made by the synthesizer from the recipes
// in sound_effects.cpp. The desktop game builds them into WAV files at build
// time; the browser version makes the same samples in the page.
#pragma once

#include <vector>

#include "play/sound_cue.h"
#include "sound/synth.h"

// The voices of the cue's effect.
const std::vector<synth::Voice>& effectVoices(Cue cue);

// The cue's effect, rendered.
synth::Samples cueSound(Cue cue);

// The credits music: four bars, to be played in a loop while the credits roll.
synth::Samples creditsMusic();
