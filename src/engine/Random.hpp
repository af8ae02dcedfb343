// SPDX-License-Identifier: MIT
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

// Maps raw 64-bit draws onto 0 <= r < bound by multiply-and-reject (Lemire's method), redrawing only
// the few values that would make some results likelier than others. Written here rather than taken
// from std::uniform_int_distribution, whose algorithm differs between standard libraries: this one
// draws what libstdc++ draws, on every platform, so a seed names the same words everywhere.
template <class Draw>
std::uint64_t ReduceBelow(std::uint64_t bound, Draw&& draw) {
    __extension__ typedef unsigned __int128 Wide; // a GNU extension that every target compiler has
    Wide product = static_cast<Wide>(draw()) * bound;
    auto low = static_cast<std::uint64_t>(product);
    if (low < bound) {
        const std::uint64_t threshold = -bound % bound;
        while (low < threshold) {
            product = static_cast<Wide>(draw()) * bound;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<std::uint64_t>(product >> 64U);
}

// The same seed gives the same draws, run after run, on every build.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : generator_(seed) {}

    int Below(int bound) override {
        if (bound <= 1) {
            return 0;
        }
        return static_cast<int>(ReduceBelow(static_cast<std::uint64_t>(bound), generator_));
    }

private:
    std::mt19937_64 generator_;
};

} // namespace hangman::engine
