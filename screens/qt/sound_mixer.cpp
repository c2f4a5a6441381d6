// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/sound_mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

SoundMixer::SoundMixer()
{
    // Unbuffered: every read is a fresh mix, never one made ahead.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void SoundMixer::start(int id, const synth::Samples* samples, bool loop)
{
    stop(id);
    if (samples && !samples->empty()) voices_.push_back({id, samples, 0, loop});
}

void SoundMixer::stop(int id)
{
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void SoundMixer::stopAll()
{
    voices_.clear();
}

qint64 SoundMixer::bytesAvailable() const
{
    // Silence never runs out.
    return kPieceSamples * 2 + QIODevice::bytesAvailable();
}

qint64 SoundMixer::readData(char* data, qint64 maxSize)
{
    const qint64 count = std::min(maxSize / 2, kPieceSamples);
    std::vector<double> mix(static_cast<std::size_t>(count), 0.0);
    for (Voice& v : voices_) {
        for (double& m : mix) {
            if (v.next == v.samples->size()) {
                if (!v.loop) break;
                v.next = 0;
            }
            m += (*v.samples)[v.next++];
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.next == v.samples->size(); });
    for (qint64 k = 0; k < count; ++k) {
        const double s = std::clamp(std::round(mix[static_cast<std::size_t>(k)] * gain_), -32768.0, 32767.0);
        const auto value = static_cast<std::int16_t>(s);  // in the machine's byte order, as the output takes it
        std::memcpy(data + 2 * k, &value, 2);
    }
    return count * 2;
}
