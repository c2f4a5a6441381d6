// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "sound/wav_file.h"

#include <algorithm>

namespace {

// WAV is little-endian throughout, whatever the machine.
void put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int k = 0; k < bytes; ++k) out.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
}

void tag(std::vector<std::uint8_t>& out, const char (&name)[5])
{
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(name[k]));
}

}  // namespace

std::vector<std::uint8_t> wavFile(const synth::Samples& samples, int sampleRate)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    tag(out, "RIFF");
    put(out, 36 + dataBytes, 4);
    tag(out, "WAVE");
    tag(out, "fmt ");
    put(out, 16, 4);  // the size of the format chunk
    put(out, 1, 2);   // PCM
    put(out, 1, 2);   // one channel
    put(out, static_cast<std::uint32_t>(sampleRate), 4);
    put(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);  // bytes a second
    put(out, 2, 2);                                           // bytes a frame
    put(out, 16, 2);                                          // bits a sample
    tag(out, "data");
    put(out, dataBytes, 4);
    for (const std::int16_t s : samples) put(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

std::optional<synth::Samples> wavSamples(std::span<const std::uint8_t> file)
{
    constexpr std::size_t kHeader = 44;
    if (file.size() < kHeader || (file.size() - kHeader) % 2 != 0) return std::nullopt;
    const std::size_t count = (file.size() - kHeader) / 2;
    // The header of a file of this many samples, as this writer makes it.
    const std::vector<std::uint8_t> expected = wavFile(synth::Samples(count));
    if (!std::equal(expected.begin(), expected.begin() + kHeader, file.begin())) return std::nullopt;
    synth::Samples samples(count);
    for (std::size_t k = 0; k < count; ++k)
        samples[k] = static_cast<std::int16_t>(file[kHeader + 2 * k] | file[kHeader + 2 * k + 1] << 8);
    return samples;
}
