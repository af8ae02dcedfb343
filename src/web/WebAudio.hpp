#pragma once

// Sound for the web page.
// Implemented: the synthesised music, jingles and key click through WebAudio, a master volume for
// muting, the audio context created or resumed by the player's first tap or key (as browsers
// require), suspended while the page is hidden.
// Not implemented: sound before the player's first gesture (browsers forbid it), volume levels.
#include "view/SoundCues.hpp"

#include <emscripten/val.h>

#include <array>
#include <cstdint>
#include <optional>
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
    struct Cue {
        emscripten::val buffer = emscripten::val::undefined();
        emscripten::val source = emscripten::val::undefined();
        bool loops = false;
        bool wanted = false; // a looping cue that should be playing
    };

    void Start(Cue& cue);
    void StopSource(Cue& cue);
    void ApplyVolume();

    bool muted_;
    bool prepared_ = false;
    bool hidden_ = false;
    std::vector<std::vector<float>> tunes_; // music, win, lose, click, until the context takes them
    emscripten::val context_ = emscripten::val::undefined();
    emscripten::val volume_ = emscripten::val::undefined();
    std::array<Cue, view::kSoundCueCount> cues_{};
    Cue click_{};
};

} // namespace hangman::web
