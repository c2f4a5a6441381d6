// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "sound/synth.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace synth {

namespace {

// The fade at the very end of every voice.
constexpr double kFadeSeconds = 0.004;

// sin(2 pi p) for a phase p in [0, 1): a parabola per half cycle, refined
// once; within 0.1 % of the true sine, from + and * alone.
double sine(double p)
{
    const double u = p < 0.5 ? 2.0 * p : 2.0 * p - 1.0;
    double y = 4.0 * u * (1.0 - u);
    // The correction leaves 0 and 1 fixed and pulls the values between down: at p = 1/12 the
    // parabola gives 0.5556 and this line brings it to 0.5, the true sine.
    y = 0.225 * (y * y - y) + y;
    return p < 0.5 ? y : -y;
}

// A deterministic noise source (xorshift32), levels in [-1, 1).
class Noise {
public:
    // Xorshift never leaves a state of zero, so a zero seed becomes 1.
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    double next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_ >> 8) / 8388608.0 - 1.0;  // 2^23
    }

private:
    std::uint32_t state_;
};

// The gain at t seconds into the voice: the rise or the decay, times the end fade, which also
// applies to a voice with decay 0.
double envelope(const Voice& v, double t)
{
    double level = 1.0;
    if (v.attack > 0 && t < v.attack) {
        level = t / v.attack;
    } else if (v.decay > 0) {
        const double rest = v.length - v.attack;
        const double x = rest > 0 ? (t - v.attack) / rest : 1.0;
        const double down = 1.0 - std::clamp(x, 0.0, 1.0);
        for (int k = 0; k < v.decay; ++k) level *= down;
    }
    const double left = v.length - t;
    if (left < kFadeSeconds) level *= std::max(left, 0.0) / kFadeSeconds;
    return level;
}

void addVoice(const Voice& v, std::uint32_t seed, std::vector<double>& mix)
{
    const auto first = static_cast<std::size_t>(v.at * kSampleRate + 0.5);
    const auto count = static_cast<std::size_t>(v.length * kSampleRate + 0.5);
    Noise noise(seed);
    double phase = 0;
    double held = noise.next();
    double filtered = 0;
    // Start and length are rounded apart, so their sum can pass the mix by a sample: 1543.5 and
    // 1543.5 give 1544 + 1544 = 3088, but the mix holds 3087.
    for (std::size_t k = 0; k < count && first + k < mix.size(); ++k) {
        const double t = static_cast<double>(k) / kSampleRate;
        // Reaches 1 on the last sample, so the slide ends exactly on toHz; a voice of one sample
        // would divide by zero.
        const double x = count > 1 ? static_cast<double>(k) / static_cast<double>(count - 1) : 0.0;
        const double hz = v.fromHz + (v.toHz - v.fromHz) * x;
        double wave = 0;
        switch (v.wave) {
        case Wave::Sine: wave = sine(phase); break;
        case Wave::Triangle: wave = phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase; break;
        case Wave::Square: wave = phase < v.duty ? 1.0 : -1.0; break;
        case Wave::Saw: wave = 2.0 * phase - 1.0; break;
        case Wave::Noise: wave = held; break;
        }
        // Each sample closes the share `tone` of the gap to the wave: with 0.25, a step from 0 to
        // 1 gives 0.25, then 0.4375.
        filtered += v.tone * (wave - filtered);
        mix[first + k] += filtered * v.volume * envelope(v, t);
        // Adding up the phase, rather than computing it from t, keeps the wave unbroken while the
        // pitch changes.
        phase += hz / kSampleRate;
        while (phase >= 1.0) {
            phase -= 1.0;
            held = noise.next();
        }
    }
}

}  // namespace

Samples render(const std::vector<Voice>& voices)
{
    double end = 0;
    for (const Voice& v : voices) end = std::max(end, v.at + v.length);
    std::vector<double> mix(static_cast<std::size_t>(end * kSampleRate + 0.5), 0.0);
    std::uint32_t seed = 0x9E3779B9u;
    for (const Voice& v : voices) {
        addVoice(v, seed, mix);
        // Each voice gets its own noise sequence, fixed by its place in the list, so reordering
        // voices changes the noise.
        seed = seed * 1664525u + 1013904223u;
    }
    Samples out;
    out.reserve(mix.size());
    for (const double m : mix)
        out.push_back(static_cast<std::int16_t>(std::floor(std::clamp(m, -1.0, 1.0) * 32767.0 + 0.5)));
    return out;
}

double noteHz(int semitonesFromA4)
{
    // The twelve ratios of an octave, written out, and whole octaves by
    // doubling: no pow() whose last digit could differ between libraries.
    static constexpr double kRatios[12] = {
        1.0,
        1.0594630943592953,
        1.1224620483093730,
        1.1892071150027210,
        1.2599210498948732,
        1.3348398541700344,
        1.4142135623730951,
        1.4983070768766815,
        1.5874010519681994,
        1.6817928305074290,
        1.7817974362806785,
        1.8877486253633868,
    };
    // Division rounded down, so that step stays in 0..11 below A4 too: -21 gives octave -2 and
    // step 3, about 130.8 Hz.
    int octave = semitonesFromA4 >= 0 ? semitonesFromA4 / 12 : -((11 - semitonesFromA4) / 12);
    const int step = semitonesFromA4 - 12 * octave;
    double hz = 440.0 * kRatios[step];
    for (; octave > 0; --octave) hz *= 2.0;
    for (; octave < 0; ++octave) hz *= 0.5;
    return hz;
}

}  // namespace synth
