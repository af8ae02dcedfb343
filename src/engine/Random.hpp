#pragma once

#include <cstdint>
#include <random>

namespace hangman::engine {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer r with 0 <= r < bound; 0 when the bound leaves no choice.
    virtual int Below(int bound) = 0;
};

// The same seed gives the same draws, run after run, on the same build.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : generator_(seed) {}

    int Below(int bound) override {
        if (bound <= 1) {
            return 0;
        }
        return std::uniform_int_distribution<int>(0, bound - 1)(generator_);
    }

private:
    std::mt19937_64 generator_;
};

} // namespace hangman::engine
