#include "frontend/Audio.hpp"

#include "view/Synth.hpp"

#include <ostream>

namespace hangman::frontend {

namespace {

constexpr int kClickChannel = 3;

} // namespace

Audio::Audio(bool muted, std::ostream& err) {
    // Audio on its own: a missing sound card must not take the window down with it.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        err << "hangman: warning: no audio device (" << SDL_GetError() << "); playing silently" << std::endl;
        return;
    }
    if (Mix_OpenAudio(view::kSampleRate, AUDIO_S16SYS, view::kChannels, 512) != 0) {
        err << "hangman: warning: cannot open the audio device (" << Mix_GetError() << "); playing silently"
            << std::endl;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(4);
    if (muted) {
        Mix_Volume(-1, 0);
    }
    tunes_ = std::async(std::launch::async, [] {
        return Tunes{view::BackgroundTune(), view::WinJingle(), view::LoseJingle(), view::KeyClick()};
    });
}

Audio::~Audio() {
    if (tunes_.valid()) {
        tunes_.wait();
    }
    if (!open_) {
        return;
    }
    Mix_HaltChannel(-1);
    auto release = [](Sound& sound) {
        if (sound.chunk != nullptr) {
            Mix_FreeChunk(sound.chunk);
        }
    };
    for (Sound& sound : cues_) {
        release(sound);
    }
    release(click_);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::Load(Sound& sound, std::vector<std::int16_t> samples, int channel, Playback playback) {
    sound.samples = std::move(samples);
    sound.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound.samples.data()),
                                    static_cast<Uint32>(sound.samples.size() * sizeof(std::int16_t)));
    sound.channel = channel;
    sound.loops = playback == Playback::Loop;
}

bool Audio::TakeTunes() {
    if (ready_) {
        return true;
    }
    if (!tunes_.valid() || tunes_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return false;
    }
    Tunes tunes = tunes_.get();
    using view::SoundCue;
    Load(cues_[static_cast<std::size_t>(SoundCue::Music)], std::move(tunes.music), 0, Playback::Loop);
    Load(cues_[static_cast<std::size_t>(SoundCue::Win)], std::move(tunes.win), 1, Playback::Once);
    Load(cues_[static_cast<std::size_t>(SoundCue::Lose)], std::move(tunes.lose), 2, Playback::Once);
    Load(click_, std::move(tunes.click), kClickChannel, Playback::Once);
    ready_ = true;
    for (Sound& sound : cues_) {
        if (sound.waiting) {
            Start(sound);
        }
    }
    return true;
}

void Audio::Start(Sound& sound) {
    sound.waiting = false;
    if (sound.chunk != nullptr) {
        Mix_PlayChannel(sound.channel, sound.chunk, sound.loops ? -1 : 0);
    }
}

void Audio::Play(const std::vector<view::SoundEvent>& events) {
    if (!open_) {
        return;
    }
    const bool ready = TakeTunes();
    for (const view::SoundEvent& event : events) {
        Sound& sound = cues_[static_cast<std::size_t>(event.cue)];
        switch (event.kind) {
        case view::SoundEvent::Kind::Start:
            if (ready) {
                Start(sound);
            } else {
                sound.waiting = true;
            }
            break;
        case view::SoundEvent::Kind::Stop:
            sound.waiting = false;
            if (sound.channel >= 0) {
                Mix_HaltChannel(sound.channel);
            }
            break;
        case view::SoundEvent::Kind::Click:
            if (ready) {
                Start(click_);
            }
            break;
        case view::SoundEvent::Kind::Mute:
            Mix_Volume(-1, 0);
            break;
        case view::SoundEvent::Kind::Unmute:
            Mix_Volume(-1, MIX_MAX_VOLUME);
            break;
        }
    }
}

} // namespace hangman::frontend
