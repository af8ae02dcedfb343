#pragma once

#include "engine/Engine.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hangman::frontend {

// Plays each sound object of the scene while it is visible: the background tune loops, a jingle
// plays once each time its object is shown. Without an audio device it stays silent.
class Audio {
public:
    // Warns once on err when there is no audio device, and then plays nothing.
    Audio(bool muted, std::ostream& err);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    void Sync(const engine::Engine& engine);
    void Click();
    void ToggleMute();
    bool Muted() const { return muted_; }
    bool Available() const { return open_; }

private:
    struct Sound {
        std::vector<std::int16_t> samples; // must outlive playback
        Mix_Chunk* chunk = nullptr;
        int channel = -1;
        bool loops = false;
        bool playing = false; // its object was visible at the last sync
    };

    void Add(const std::string& cue, std::vector<std::int16_t> samples, int channel, bool loops);

    bool open_ = false;
    bool muted_;
    std::map<std::string, Sound> sounds_;
    Sound click_;
};

} // namespace hangman::frontend
