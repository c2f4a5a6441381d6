// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "replay/script_random.h"

#include <charconv>

#include "replay/script_error.h"
#include "replay/script_language.h"

// Decides the game's random draws from what the script says: queued draws are used up first, and
// only then does the mode speak, giving one repeated value, the next output of a seeded generator,
// or nothing. Changing the mode leaves the queue as it is. Each change, a draw included, moves the
// counter that stateStamp reports.
void ScriptRandom::decide(const std::string& args)
{
    const auto w = words(args);
    if (w.empty()) throw ScriptError("rnd needs draws, fill X, seed N or none");
    if (w[0] == "fill" && w.size() == 2) {
        fill(drawArgument(w[1]));
    } else if (w[0] == "seed" && w.size() == 2) {
        std::uint64_t n = 0;
        // from_chars stops at the first character that is no digit, so it must also have reached
        // the end of the word: "12x" stops at x and is refused, as are "-1" and a number beyond 64
        // bits.
        const auto [ptr, ec] = std::from_chars(w[1].data(), w[1].data() + w[1].size(), n);
        if (ec != std::errc() || ptr != w[1].data() + w[1].size())
            throw ScriptError("bad seed '" + w[1] + "' (a whole number)");
        seed(n);
    } else if (w[0] == "none" && w.size() == 1) {
        none();
    } else {
        for (const auto& x : w) queue(drawArgument(x));
    }
}

void ScriptRandom::fill(double x)
{
    ++changes_;
    mode_ = Mode::Fill;
    fill_ = x;
}

void ScriptRandom::seed(std::uint64_t seed)
{
    ++changes_;
    mode_ = Mode::Seed;
    generator_ = SplitMix64(seed);
}

double ScriptRandom::draw()
{
    if (const std::optional<double> x = next()) return *x;
    throw ScriptError("the game drew a random number and none was queued (use rnd)");
}

std::optional<double> ScriptRandom::next()
{
    ++changes_;
    if (!queue_.empty()) {
        const double x = queue_.front();
        queue_.pop_front();
        return x;
    }
    switch (mode_) {
    case Mode::Fill: return fill_;
    case Mode::Seed: return generator_.nextDraw();
    case Mode::None: break;
    }
    return std::nullopt;
}

void ScriptRandom::saveState(Bytes& out) const
{
    // The mode goes first because it tells restoreState whether a fill or a generator state
    // follows.
    out.push_back(static_cast<std::uint8_t>(mode_));
    if (mode_ == Mode::Fill) putDraw(fill_, out);
    if (mode_ == Mode::Seed) putWord(generator_.state(), out);
    putVarint(queue_.size(), out);
    for (const double x : queue_) putDraw(x, out);
}

const std::uint8_t* ScriptRandom::restoreState(const std::uint8_t* data)
{
    // The counter moves on instead of back, so a restore counts as a change too.
    ++changes_;
    mode_ = static_cast<Mode>(*data++);
    if (mode_ == Mode::Fill) fill_ = getDraw(data);
    if (mode_ == Mode::Seed) generator_ = SplitMix64(getWord(data));
    queue_.resize(getVarint(data));
    for (double& x : queue_) x = getDraw(data);
    return data;
}
