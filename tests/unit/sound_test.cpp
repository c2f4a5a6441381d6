// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The game's sounds: the synthesizer's pitch and envelope, the WAV form, and
// every effect pinned by a digest of its samples (the same on every machine,
// the browser's included) and kept short and soft.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "sound/sound_effects.h"
#include "sound/synth.h"
#include "sound/wav_file.h"

namespace {

std::uint64_t digest(const synth::Samples& samples)
{
    std::uint64_t h = 0xcbf29ce484222325ull;  // FNV-1a over the little-endian bytes
    for (const std::int16_t s : samples) {
        for (const int shift : {0, 8}) {
            h ^= (static_cast<std::uint16_t>(s) >> shift) & 0xff;
            h *= 0x100000001b3ull;
        }
    }
    return h;
}

double seconds(const synth::Samples& s) { return static_cast<double>(s.size()) / synth::kSampleRate; }

int peak(const synth::Samples& s)
{
    int p = 0;
    for (const std::int16_t v : s) p = std::max(p, std::abs(static_cast<int>(v)));
    return p;
}

double rms(const synth::Samples& s)
{
    double sum = 0;
    for (const std::int16_t v : s) sum += static_cast<double>(v) * v;
    return std::sqrt(sum / static_cast<double>(s.size())) / 32767.0;
}

// Sign changes from below zero to zero or above: once a cycle of a tone.
int upwardCrossings(const synth::Samples& s, std::size_t from, std::size_t to)
{
    int n = 0;
    for (std::size_t k = from + 1; k < to; ++k) n += s[k - 1] < 0 && s[k] >= 0;
    return n;
}

synth::Voice steady(synth::Wave wave, double fromHz, double toHz)
{
    synth::Voice v;
    v.wave = wave;
    v.length = 1.0;
    v.fromHz = fromHz;
    v.toHz = toHz;
    v.volume = 0.5;
    v.attack = 0;
    v.decay = 0;
    return v;
}

}  // namespace

TEST(Synth, TonesHaveTheirPitchAndSlide)
{
    for (const synth::Wave wave : {synth::Wave::Sine, synth::Wave::Triangle, synth::Wave::Square, synth::Wave::Saw}) {
        const synth::Samples s = synth::render({steady(wave, 441, 441)});
        ASSERT_EQ(s.size(), 22050u);
        EXPECT_NEAR(upwardCrossings(s, 0, s.size()), 441, 1) << static_cast<int>(wave);
        // Held at its volume: the peak is the voice's, less the filter's nothing.
        EXPECT_NEAR(peak(s), 0.5 * 32767, 0.01 * 32767) << static_cast<int>(wave);
    }
    // 200 Hz sliding to 2000 Hz: about 290 cycles in the first tenth of a
    // second, about 1910 a second in the last.
    const synth::Samples slide = synth::render({steady(synth::Wave::Sine, 200, 2000)});
    EXPECT_NEAR(upwardCrossings(slide, 0, 2205), 29, 2);
    EXPECT_NEAR(upwardCrossings(slide, slide.size() - 2205, slide.size()), 191, 2);
}

TEST(Synth, EnvelopeRisesFallsAndEndsSilent)
{
    synth::Voice v = steady(synth::Wave::Square, 1000, 1000);
    v.attack = 0.1;
    v.decay = 1;
    v.at = 0.5;
    const synth::Samples s = synth::render({v});
    ASSERT_NEAR(seconds(s), 1.5, 1e-3);
    const auto level = [&](double from) {
        const auto k = static_cast<std::size_t>(from * synth::kSampleRate);
        synth::Samples part(s.begin() + static_cast<long>(k), s.begin() + static_cast<long>(k) + 44);
        return peak(part) / 32767.0;
    };
    EXPECT_EQ(peak(synth::Samples(s.begin(), s.begin() + 11000)), 0);  // silent before it starts
    EXPECT_NEAR(level(0.55), 0.25, 0.02);                              // halfway up the attack
    EXPECT_NEAR(level(0.6), 0.5, 0.02);                                // the peak
    EXPECT_NEAR(level(1.05), 0.25, 0.02);                              // halfway down
    EXPECT_LT(std::abs(s.back()), 30);                                 // no click at the end
}

TEST(Synth, NotesAreEqualTempered)
{
    EXPECT_EQ(synth::noteHz(0), 440.0);
    EXPECT_EQ(synth::noteHz(12), 880.0);
    EXPECT_EQ(synth::noteHz(-24), 110.0);
    EXPECT_NEAR(synth::noteHz(-9), 261.6255653, 1e-6);  // C4
    EXPECT_NEAR(synth::noteHz(-13), 207.6523488, 1e-6);  // G#3
}

TEST(WavFile, HeaderDescribesTheSamples)
{
    const synth::Samples samples = {0, 1, -1, 32767, -32768};
    const std::vector<std::uint8_t> wav = wavFile(samples, 22050);
    ASSERT_EQ(wav.size(), 44u + 10u);
    const auto text = [&](std::size_t at) {
        return std::string(reinterpret_cast<const char*>(wav.data()) + at, 4);
    };
    const auto number = [&](std::size_t at, int bytes) {
        std::uint32_t v = 0;
        for (int k = bytes - 1; k >= 0; --k) v = v << 8 | wav[at + static_cast<std::size_t>(k)];
        return v;
    };
    EXPECT_EQ(text(0), "RIFF");
    EXPECT_EQ(number(4, 4), 46u);
    EXPECT_EQ(text(8), "WAVE");
    EXPECT_EQ(text(12), "fmt ");
    EXPECT_EQ(number(20, 2), 1u);  // PCM
    EXPECT_EQ(number(22, 2), 1u);  // mono
    EXPECT_EQ(number(24, 4), 22050u);
    EXPECT_EQ(number(28, 4), 44100u);
    EXPECT_EQ(number(34, 2), 16u);
    EXPECT_EQ(text(36), "data");
    EXPECT_EQ(number(40, 4), 10u);
    EXPECT_EQ(number(44 + 6, 2), 32767u);
    EXPECT_EQ(number(44 + 8, 2), 0x8000u);
    EXPECT_EQ(number(44 + 4, 2), 0xffffu);
}

TEST(WavFile, ReadsBackOnlyWhatItWrites)
{
    const synth::Samples samples = cueSound(Cue::Key);
    std::vector<std::uint8_t> wav = wavFile(samples);
    EXPECT_EQ(wavSamples(wav), samples);
    EXPECT_EQ(wavSamples(wavFile({})), synth::Samples{});

    std::vector<std::uint8_t> cut(wav.begin(), wav.end() - 1);  // half a sample
    EXPECT_FALSE(wavSamples(cut));
    cut.resize(40);  // part of the header
    EXPECT_FALSE(wavSamples(cut));
    std::vector<std::uint8_t> shorter(wav.begin(), wav.end() - 2);  // the sizes no longer match
    EXPECT_FALSE(wavSamples(shorter));
    EXPECT_FALSE(wavSamples(wavFile(samples, 44100)));  // another rate
    wav[22] = 2;                                          // stereo
    EXPECT_FALSE(wavSamples(wav));
}

// Every effect: its digest, and at most this long. A changed recipe changes
// its digest on purpose; a digest that changes alone means the synthesizer
// no longer makes the same sound everywhere.
TEST(SoundEffects, EachIsPinnedShortAndSoft)
{
    struct Case {
        Cue cue;
        std::uint64_t digest;
        double maxSeconds;
    };
    const Case cases[] = {
        {Cue::Floor, 0x43d05b5047ebb86full, 0.3},
        {Cue::Push, 0x91492270e1117311ull, 0.3},
        {Cue::Key, 0xb7adc56811cedb8aull, 0.4},
        {Cue::Gun, 0x8b80437e0345f9d3ull, 0.3},
        {Cue::Bomb, 0x771de5299017a0e8ull, 0.3},
        {Cue::Shield, 0xd374472b3b10d1d0ull, 0.4},
        {Cue::Door, 0xeca7792a4522428bull, 0.4},
        {Cue::LasersOff, 0xc2b88f97869f23e2ull, 0.4},
        {Cue::LasersBack, 0x90b31cd41f9615daull, 0.4},
        {Cue::Shot, 0x4467e454908b688bull, 0.3},
        {Cue::Cannon, 0x2e116bdfbb3169e8ull, 0.4},
        {Cue::Explosion, 0xafc74e62b66fc664ull, 0.6},
        {Cue::Rock, 0xabead10a011f73acull, 0.3},
        {Cue::Swallow, 0xce7df7c973a66170ull, 0.4},
        {Cue::Pipe, 0x4cea37549bf03c01ull, 0.4},
        {Cue::ShieldLost, 0xeddde5d6da547c4bull, 0.4},
        {Cue::Target, 0x7723f3bcb936c956ull, 0.4},
        {Cue::Message, 0x6abf90b4d795fc2bull, 0.5},
        {Cue::Death, 0x857d7798d802c051ull, 1.0},
        {Cue::Win, 0xfb6135968f7842e5ull, 1.0},
    };
    ASSERT_EQ(std::size(cases), static_cast<std::size_t>(kCueCount));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(cueName(c.cue)));
        const synth::Samples s = cueSound(c.cue);
        EXPECT_EQ(digest(s), c.digest);
        EXPECT_GE(seconds(s), 0.05);
        EXPECT_LE(seconds(s), c.maxSeconds);
        // Soft: never above half of full scale, yet clearly heard.
        EXPECT_LE(peak(s), 16384);
        EXPECT_GE(rms(s), 0.02);
        EXPECT_LT(std::abs(s.front()), 400);
        EXPECT_LT(std::abs(s.back()), 100);
    }
}

TEST(SoundEffects, CreditsMusicIsFourBarsAndSoft)
{
    const synth::Samples s = creditsMusic();
    EXPECT_EQ(digest(s), 0x08d5bc850f4a7c0cull);
    EXPECT_NEAR(seconds(s), 9.6, 0.01);  // four bars of 4/4 at 100 beats a minute
    EXPECT_LE(peak(s), 16384);
    EXPECT_GE(rms(s), 0.02);
    EXPECT_LT(std::abs(s.back()), 100);  // it loops without a click
}
