// SPDX-License-Identifier: MIT
#include "view/Synth.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace hangman::view {

namespace {

float Frequency(int midi) { return 440.0F * std::pow(2.0F, static_cast<float>(midi - 69) / 12.0F); }

// One period of each voice, looked up instead of computed: synthesis is part of start-up.
constexpr int kTableSize = 4096;

std::array<float, kTableSize> MakeTable(Voice voice) {
    std::array<float, kTableSize> table{};
    for (int i = 0; i < kTableSize; ++i) {
        const float x = 2.0F * std::numbers::pi_v<float> * static_cast<float>(i) / kTableSize;
        switch (voice) {
        case Voice::Soft: // a sine with a little of its octave: round, like a music box
            table[i] = 0.8F * std::sin(x) + 0.2F * std::sin(2 * x);
            break;
        case Voice::Bright:
            table[i] = 0.6F * std::sin(x) + 0.25F * std::sin(3 * x) + 0.15F * std::sin(5 * x);
            break;
        case Voice::Click:
            table[i] = std::sin(x);
            break;
        }
    }
    return table;
}

} // namespace

std::vector<std::int16_t> Synthesise(std::span<const Note> notes, float beatsPerMinute, Voice voice,
                                     float volume) {
    const std::array<float, kTableSize> table = MakeTable(voice);
    const float secondsPerBeat = 60.0F / beatsPerMinute;
    std::size_t total = 0;
    for (const Note& note : notes) {
        total += static_cast<std::size_t>(note.beats * secondsPerBeat * kSampleRate);
    }
    std::vector<std::int16_t> samples;
    samples.reserve(total * kChannels);
    const float decayPerSample = std::exp(-(voice == Voice::Click ? 60.0F : 3.0F) / kSampleRate);
    for (const Note& note : notes) {
        const int length = static_cast<int>(note.beats * secondsPerBeat * kSampleRate);
        const float step = note.midi > 0 ? Frequency(note.midi) * kTableSize / kSampleRate : 0.0F;
        float phase = 0;
        float decay = 1;
        for (int i = 0; i < length; ++i) {
            const float attack = std::min(1.0F, static_cast<float>(i) / (0.008F * kSampleRate));
            const float release = std::min(1.0F, static_cast<float>(length - i) / (0.02F * kSampleRate));
            const float value =
                note.midi > 0 ? table[static_cast<int>(phase)] * attack * release * decay * volume : 0.0F;
            const auto sample = static_cast<std::int16_t>(std::clamp(value, -1.0F, 1.0F) * 32000.0F);
            samples.insert(samples.end(), kChannels, sample);
            phase += step;
            if (phase >= kTableSize) {
                phase -= kTableSize;
            }
            decay *= decayPerSample;
        }
    }
    return samples;
}

std::vector<std::int16_t> BackgroundTune() {
    // A gentle loop in C major, eight bars.
    static constexpr std::array<Note, 32> kTune{{
        {60, 1}, {64, 1}, {67, 1}, {64, 1}, {65, 1}, {69, 1},    {72, 1},    {69, 1},
        {67, 1}, {64, 1}, {60, 1}, {64, 1}, {62, 1}, {65, 1},    {67, 2},    {60, 1},
        {64, 1}, {67, 1}, {72, 1}, {71, 1}, {67, 1}, {62, 1},    {67, 1},    {65, 1},
        {64, 1}, {62, 1}, {59, 1}, {60, 2}, {0, 1},  {55, 0.5F}, {59, 0.5F},
    }};
    return Synthesise(kTune, 112, Voice::Soft, 0.22F);
}

std::vector<std::int16_t> WinJingle() {
    static constexpr std::array<Note, 7> kJingle{
        {{72, 0.5F}, {76, 0.5F}, {79, 0.5F}, {84, 1}, {79, 0.5F}, {84, 2}, {0, 0.5F}}};
    return Synthesise(kJingle, 150, Voice::Bright, 0.35F);
}

std::vector<std::int16_t> LoseJingle() {
    static constexpr std::array<Note, 5> kJingle{{{67, 1}, {66, 1}, {65, 1}, {64, 3}, {0, 0.5F}}};
    return Synthesise(kJingle, 110, Voice::Soft, 0.35F);
}

std::vector<std::int16_t> KeyClick() {
    static constexpr std::array<Note, 1> kClick{{{96, 0.05F}}};
    return Synthesise(kClick, 60, Voice::Click, 0.18F);
}

} // namespace hangman::view
