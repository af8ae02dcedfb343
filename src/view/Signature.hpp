// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace hangman::view {

// Folds a value into a signature, so that a change of any part changes the whole.
inline void Combine(std::uint64_t& seed, std::uint64_t value) {
    seed ^= value + 0x9E3779B97F4A7C15ULL + (seed << 6) + (seed >> 2);
}

} // namespace hangman::view
