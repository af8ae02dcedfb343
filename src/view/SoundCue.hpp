// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

namespace hangman::view {

// The sounds a scene object can play while it is visible. The engine keeps the cue as a number.
enum class SoundCue : std::uint8_t {
    None,
    Music, // loops
    Win,
    Lose,
};

inline constexpr std::size_t kSoundCueCount = static_cast<std::size_t>(SoundCue::Lose) + 1;

constexpr std::uint8_t SoundNumber(SoundCue cue) { return static_cast<std::uint8_t>(cue); }

} // namespace hangman::view
