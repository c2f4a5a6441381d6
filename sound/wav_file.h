// 16-bit mono PCM samples as the bytes of a WAV file, the form the desktop
// game's sound player reads.
#pragma once

#include <cstdint>
#include <vector>

#include "sound/synth.h"

std::vector<std::uint8_t> wavFile(const synth::Samples& samples, int sampleRate = synth::kSampleRate);
