// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The game's one source of random draws, injected so that tests and scripts
// can decide every draw.
#pragma once

#include <cstdint>

#include "levels/byte_packing.h"
#include "play/splitmix64.h"

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform draw r with 0 <= r < 1.
    virtual double draw() = 0;
    // Called at every level load; the real game reseeds from the clock.
    virtual void reseed() = 0;

    // The source's whole state, appended to `out`, and back: a timeline keeps
    // it with every position, so that the same moves from a position taken
    // back to meet the same draws. restoreState reads what saveState wrote
    // and returns where those bytes end.
    virtual void saveState(Bytes& out) const = 0;
    virtual const std::uint8_t* restoreState(const std::uint8_t* data) = 0;
    // A number that changes whenever the state does (a draw, a reseed, a
    // restore, a script's decision): the timeline saves the state only then.
    virtual std::uint64_t stateStamp() const = 0;
};

// A source on SplitMix64, which keeps its whole state in one word: a
// timeline holds it in eight bytes, and the word is its own stamp. What a
// reseed does is the kind's own.
class SplitMixSource : public RandomSource {
public:
    explicit SplitMixSource(std::uint64_t seed = 0) : engine_(seed) {}
    double draw() override { return engine_.nextDraw(); }
    void saveState(Bytes& out) const override { putWord(engine_.state(), out); }
    const std::uint8_t* restoreState(const std::uint8_t* data) override
    {
        engine_ = SplitMix64(getWord(data));
        return data;
    }
    std::uint64_t stateStamp() const override { return engine_.state(); }

protected:
    SplitMix64 engine_;
};

// The real game's source, reseeded from the clock.
class ClockRandom : public SplitMixSource {
public:
    void reseed() override;
};
