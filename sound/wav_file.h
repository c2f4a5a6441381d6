// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// 16-bit mono PCM samples as the bytes of a WAV file, the form in which the
// desktop game carries its sounds, and back.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "sound/synth.h"

std::vector<std::uint8_t> wavFile(const synth::Samples& samples, int sampleRate = synth::kSampleRate);

// The samples of a file that wavFile wrote at the synthesizer's rate; any
// other file, a truncated one included, gives nothing.
std::optional<synth::Samples> wavSamples(std::span<const std::uint8_t> file);
