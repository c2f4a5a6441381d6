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
    state_ = seed;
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
    case Mode::Seed: {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * 0x1.0p-53;
    }
    case Mode::None: break;
    }
    throw ScriptError("the game drew a random number and none was queued (use rnd)");
}
