// The game's one source of random draws, injected so that tests and scripts
// can decide every draw.
#pragma once

#include <random>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform draw r with 0 <= r < 1.
    virtual double draw() = 0;
    // Called at every level load; the real game reseeds from the clock.
    virtual void reseed() = 0;
};

// The real game's source, reseeded from the clock.
class ClockRandom : public RandomSource {
public:
    double draw() override;
    void reseed() override;

private:
    std::mt19937_64 engine_;
};
