#pragma once

#include "engine/Engine.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <future>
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
        bool playing = false;  // its object was visible at the last sync
        bool shownNow = false; // its object is visible in this sync
    };

    struct Tunes {
        std::vector<std::int16_t> music, win, lose, click;
    };

    // The tunes are synthesised on a worker thread while the window opens, and taken in at the
    // first sync after they are ready.
    bool TakeTunes();
    void Add(const std::string& cue, std::vector<std::int16_t> samples, int channel, bool loops);

    bool open_ = false;
    std::future<Tunes> tunes_;
    bool muted_;
    std::map<std::string, Sound> sounds_;
    Sound click_;
};

} // namespace hangman::frontend
