// SPDX-License-Identifier: MIT
#pragma once

// Sound for the web page.
// Implemented: the synthesised music, jingles and key click through WebAudio, a master volume for
// muting, the audio context created or resumed by the player's first tap or key (as browsers
// require), suspended while the page is hidden.
// Not implemented: sound before the player's first gesture (browsers forbid it), volume levels.
#include "view/SoundCues.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace hangman::web {

class WebAudio {
public:
    explicit WebAudio(bool muted) : muted_(muted) {}

    // From inside a tap, click or key handler: creates the audio context the first time, resumes it
    // after that. The cues asked for until then start now where they still play.
    void Unlock();
    // Renders the tunes ahead of the first gesture, so that the first tap need not wait for them.
    void Prepare();
    void Play(const std::vector<view::SoundEvent>& events);
    // The page went out of sight, or came back.
    void Suspend();
    void Resume();

    // "none" before the first gesture, then the audio context's own state.
    std::string State() const;

private:
    // The script holds each cue's buffer and its playing source under the cue's number; the key click's
    // comes after the others.
    static constexpr int kClick = static_cast<int>(view::kSoundCueCount);

    void Start(int cue);
    void ApplyVolume();

    bool muted_;
    bool prepared_ = false;
    bool hidden_ = false;
    bool hasContext_ = false;
    std::vector<std::vector<float>> tunes_;           // music, win, lose, click, until the context takes them
    std::array<bool, view::kSoundCueCount> wanted_{}; // the looping cues that should be playing
};

} // namespace hangman::web
