// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// SplitMix64: a small generator whose output is the same on every machine,
// for whatever must replay exactly (scripted draws, fuzz and soak inputs),
// and whose whole state is one word (the clock-seeded draws of play, which a
// timeline keeps with every position).
#pragma once

#include <cstdint>

class SplitMix64 {
public:
    // A generator seeded with `seed`; also one put back in the state that
    // state() gave.
    explicit SplitMix64(std::uint64_t seed = 0) : state_(seed) {}
    std::uint64_t state() const { return state_; }

    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A uniform draw 0 <= r < 1 from the top 53 bits.
    double nextDraw() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

private:
    std::uint64_t state_;
};
