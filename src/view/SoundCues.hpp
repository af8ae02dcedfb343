// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Engine.hpp"
#include "view/SoundCue.hpp"

#include <array>
#include <vector>

namespace hangman::view {

// Sound work for a front end to do, in order.
struct SoundEvent {
    enum class Kind { Start, Stop, Click, Mute, Unmute };
    Kind kind = Kind::Click;
    SoundCue cue = SoundCue::None; // Start and Stop
    bool loops = false;            // Start: the music loops, a jingle plays once
    bool operator==(const SoundEvent&) const = default;
};

// Which tune plays when: each cue plays while an object with it is visible, and starts again each time
// such an object is shown anew. Muting (the engine's sound switched off) silences everything without
// stopping it.
class SoundCues {
public:
    explicit SoundCues(bool muted) : muted_(muted) {}

    // Compares what is visible now with the last call, and queues the starts and stops.
    void Sync(const engine::Engine& engine);
    void Click() { events_.push_back({SoundEvent::Kind::Click}); }
    // Whether the front end was last told to mute; the engine's sound switch decides it.
    bool Muted() const { return muted_; }
    // What happened since the last call.
    std::vector<SoundEvent> Take();

private:
    bool muted_;
    std::array<bool, kSoundCueCount> playing_{};
    std::vector<SoundEvent> events_;
};

} // namespace hangman::view
