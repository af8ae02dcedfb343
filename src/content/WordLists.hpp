#pragma once

#include "platform/Text.hpp"

#include <array>
#include <cstddef>

namespace hangman::content {

inline constexpr std::size_t kEnglishPositions = 62;
inline constexpr std::size_t kHungarianPositions = 90;

// The fixed texts of the game. The letter-round and binary-round banks of a language both
// point at these very arrays, position for position.
extern const std::array<platform::Text, kEnglishPositions> englishWords;
extern const std::array<platform::Text, kEnglishPositions> englishHints;
extern const std::array<platform::Text, kHungarianPositions> hungarianWords;
extern const std::array<platform::Text, kHungarianPositions> hungarianHints;

} // namespace hangman::content
