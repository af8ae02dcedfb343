#include "frontend/Synth.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace hangman::frontend {

namespace {

float Frequency(int midi) { return 440.0F * std::pow(2.0F, static_cast<float>(midi - 69) / 12.0F); }

float Wave(Voice voice, float phase) {
    const float sine = std::sin(2.0F * std::numbers::pi_v<float> * phase);
    switch (voice) {
    case Voice::Soft:
        // A sine with a little of its octave: round, like a music box.
        return 0.8F * sine + 0.2F * std::sin(4.0F * std::numbers::pi_v<float> * phase);
    case Voice::Bright:
        return 0.6F * sine + 0.25F * std::sin(6.0F * std::numbers::pi_v<float> * phase) +
               0.15F * std::sin(10.0F * std::numbers::pi_v<float> * phase);
    case Voice::Click:
        return sine;
    }
    return sine;
}

} // namespace

std::vector<std::int16_t> Synthesise(std::span<const Note> notes, float beatsPerMinute, Voice voice,
                                     float volume) {
    const float secondsPerBeat = 60.0F / beatsPerMinute;
    std::vector<std::int16_t> samples;
    for (const Note& note : notes) {
        const int length = static_cast<int>(note.beats * secondsPerBeat * kSampleRate);
        const float frequency = note.midi > 0 ? Frequency(note.midi) : 0.0F;
        const float decay = voice == Voice::Click ? 60.0F : 3.0F;
        for (int i = 0; i < length; ++i) {
            const float t = static_cast<float>(i) / kSampleRate;
            const float attack = std::min(1.0F, t / 0.008F);
            const float release = std::min(1.0F, static_cast<float>(length - i) / (0.02F * kSampleRate));
            const float envelope = attack * release * std::exp(-decay * t);
            const float value = note.midi > 0 ? Wave(voice, frequency * t) * envelope * volume : 0.0F;
            const auto sample = static_cast<std::int16_t>(std::clamp(value, -1.0F, 1.0F) * 32000.0F);
            samples.push_back(sample);
            samples.push_back(sample);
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

} // namespace hangman::frontend
