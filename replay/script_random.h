// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The runner's random source: every draw is decided by the script.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "play/random_source.h"
#include "play/splitmix64.h"

class ScriptRandom : public RandomSource {
public:
    // Applies the arguments of an rnd command: draws to queue, "fill X",
    // "seed N" or "none". Throws ScriptError when they are malformed.
    void decide(const std::string& args);

    void queue(double x)
    {
        queue_.push_back(x);
        ++changes_;
    }
    void fill(double x);
    // Draws made while the queue is empty come from SplitMix64 seeded with
    // `seed`: each draw is the generator's next 64-bit output shifted right by
    // 11 bits and multiplied by 2^-53, the same on every machine.
    void seed(std::uint64_t seed);
    // A draw made while the queue is empty is an error again.
    void none()
    {
        mode_ = Mode::None;
        ++changes_;
    }
    std::size_t queued() const { return queue_.size(); }

    // The next draw, or nothing when the script decides none.
    std::optional<double> next();
    // Throws ScriptError when nothing decides the draw.
    double draw() override;
    // The game's reseeding at a level load leaves the queue and the fill alone.
    void reseed() override {}
    // The queue, the fill or the seeded generator, whichever decides.
    void saveState(Bytes& out) const override;
    const std::uint8_t* restoreState(const std::uint8_t* data) override;
    std::uint64_t stateStamp() const override { return changes_; }

private:
    enum class Mode : std::uint8_t { None, Fill, Seed };
    std::deque<double> queue_;
    Mode mode_ = Mode::None;
    double fill_ = 0;
    SplitMix64 generator_;
    std::uint64_t changes_ = 0;
};
