// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Random.hpp"

#include <deque>
#include <vector>

namespace hangman::testing {

// Hands out the given draws in order, then zeros; remembers every bound it was asked for.
class ScriptedRandom final : public engine::RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> draws = {}) : draws_(draws.begin(), draws.end()) {}

    void Push(int draw) { draws_.push_back(draw); }

    int Below(int bound) override {
        bounds.push_back(bound);
        if (draws_.empty()) {
            return 0;
        }
        int draw = draws_.front();
        draws_.pop_front();
        return draw;
    }

    std::vector<int> bounds;

private:
    std::deque<int> draws_;
};

} // namespace hangman::testing
