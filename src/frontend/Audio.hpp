// SPDX-License-Identifier: MIT
#pragma once

#include "view/SoundCues.hpp"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <future>
#include <iosfwd>
#include <vector>

namespace hangman::frontend {

// Plays what the view asks for with SDL's own audio: the looping music, the jingles and the key click,
// mixed in SDL's callback. SDL's audio starts with the first unmuted frame and the device is open only
// while the sound is on, so a muted window has no audio thread waking it and none to wait for when it
// closes. Without an audio device it stays silent.
class Audio {
public:
    // Warns once on err when there is no audio device, and then plays nothing.
    Audio(bool muted, std::ostream& err);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Called every frame, with or without events: a cue asked for before its tune was ready starts
    // once it is.
    void Play(const std::vector<view::SoundEvent>& events);
    // Whether the device is open now: there is one, and the sound is on.
    bool Available() const { return device_ != 0; }
    // Whether the cue's tune is playing, or will be once the device is open again.
    bool Playing(view::SoundCue cue) const;

private:
    // One voice of the mix: a tune and how far it has played.
    struct Voice {
        const std::vector<std::int16_t>* samples = nullptr;
        std::size_t position = 0;
        bool loops = false;
        bool playing = false;
    };
    struct Tunes {
        std::vector<std::int16_t> music, win, lose, click;
    };
    enum class Channel : std::size_t { Music, Win, Lose, Click, Count };

    // The tunes are synthesised on a worker thread once the sound is first on, and taken in at the
    // first call after they are ready.
    bool TakeTunes();
    // Starts SDL's audio and the tunes' synthesis, once; false when there is no audio.
    bool Initialise();
    void Start(Channel channel);
    void Stop(Channel channel);
    Voice& VoiceOf(Channel channel) { return voices_[static_cast<std::size_t>(channel)]; }
    void OpenDevice();
    void CloseDevice();
    static void Mix(void* audio, Uint8* stream, int length);

    std::ostream& err_;
    bool initialised_ = false;
    bool failed_ = false;
    bool warned_ = false;
    SDL_AudioDeviceID device_ = 0;
    bool ready_ = false;
    std::future<Tunes> tunes_;
    Tunes tuneData_;
    // Touched by SDL's audio thread: changed only with the device locked.
    std::array<Voice, static_cast<std::size_t>(Channel::Count)> voices_{};
    std::array<bool, view::kSoundCueCount> waiting_{};
};

} // namespace hangman::frontend
