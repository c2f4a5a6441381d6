/*
 * Supplies the game's random draws: queued values first, in order, then the fixed fill value or
 * the seeded generator, and a ScriptError when neither is set.
 */
#include "tools/script/script_random.h"

#include "tools/script/script_error.h"

void ScriptRandom::fill(double x)
{
    mode_ = Mode::Fill;
    fill_ = x;
}

void ScriptRandom::seed(std::uint64_t seed)
{
    mode_ = Mode::Seed;
    generator_ = SplitMix64(seed);
}

double ScriptRandom::draw()
{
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
    throw ScriptError("the game drew a random number and none was queued (use rnd)");
}
