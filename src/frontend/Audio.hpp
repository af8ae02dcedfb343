#pragma once

#include "view/SoundCues.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cstdint>
#include <future>
#include <iosfwd>
#include <vector>

namespace hangman::frontend {

// Plays what the view asks for through SDL_mixer: the looping music, the jingles and the key click.
// Without an audio device it stays silent.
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
    bool Available() const { return open_; }

private:
    struct Sound {
        std::vector<std::int16_t> samples; // must outlive playback
        Mix_Chunk* chunk = nullptr;
        int channel = -1;
        bool loops = false;
        bool waiting = false; // asked for before the tunes were ready
    };

    struct Tunes {
        std::vector<std::int16_t> music, win, lose, click;
    };

    // The tunes are synthesised on a worker thread while the window opens, and taken in at the
    // first call after they are ready.
    bool TakeTunes();
    enum class Playback { Once, Loop };
    void Load(Sound& sound, std::vector<std::int16_t> samples, int channel, Playback playback);
    void Start(Sound& sound);

    bool open_ = false;
    bool ready_ = false;
    std::future<Tunes> tunes_;
    std::array<Sound, view::kSoundCueCount> cues_;
    Sound click_;
};

} // namespace hangman::frontend
