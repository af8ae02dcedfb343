#pragma once

#include "platform/Text.hpp"

#include <array>
#include <cstddef>

namespace hangman::content {

// A bank position is empty (null) until it is filled; a filled one points at a constant text.
template <std::size_t N>
using BankPositions = std::array<const platform::Text*, N>;

// Stores a reference to every text, position 0 first; calling it again stores the same.
template <std::size_t N>
void FillPositions(BankPositions<N>& positions, const std::array<platform::Text, N>& texts) {
    for (std::size_t i = 0; i < N; ++i) {
        positions[i] = &texts[i];
    }
}

} // namespace hangman::content
