// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace hangman::view {

// Mono at 22.05 kHz: plenty for these soft tones, and a quarter of the memory of CD quality.
inline constexpr int kSampleRate = 22050;
inline constexpr int kChannels = 1;

// One note of a tune: a MIDI note number (0 for a rest) held for so many beats.
struct Note {
    int midi;
    float beats;
};

enum class Voice { Soft, Bright, Click };

// Renders a tune to 16-bit samples, with a short fade at both ends of every
// note so that nothing clicks.
std::vector<std::int16_t> Synthesise(std::span<const Note> notes, float beatsPerMinute, Voice voice,
                                     float volume);

// The game's sounds, from note tables.
std::vector<std::int16_t> BackgroundTune();
std::vector<std::int16_t> WinJingle();
std::vector<std::int16_t> LoseJingle();
std::vector<std::int16_t> KeyClick();

} // namespace hangman::view
