#include "play/random_source.h"

#include <chrono>

double ClockRandom::draw()
{
    // 53 random bits scaled into [0, 1): never 1, whatever the rounding.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void ClockRandom::reseed()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::mt19937_64::result_type>(now));
}
