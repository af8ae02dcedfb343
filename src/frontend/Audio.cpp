#include "frontend/Audio.hpp"

#include "frontend/Synth.hpp"

#include <ostream>

namespace hangman::frontend {

namespace {

constexpr int kClickChannel = 3;

Mix_Chunk* Load(std::vector<std::int16_t>& samples) {
    return Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
                             static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
}

} // namespace

Audio::Audio(bool muted, std::ostream& err) : muted_(muted) {
    // Audio on its own: a missing sound card must not take the window down with it.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        err << "hangman: warning: no audio device (" << SDL_GetError() << "); playing silently" << std::endl;
        return;
    }
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        err << "hangman: warning: cannot open the audio device (" << Mix_GetError() << "); playing silently"
            << std::endl;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(4);
    Add("music", BackgroundTune(), 0, true);
    Add("win", WinJingle(), 1, false);
    Add("lose", LoseJingle(), 2, false);
    click_.samples = KeyClick();
    click_.chunk = Load(click_.samples);
    click_.channel = kClickChannel;
    if (muted_) {
        Mix_Volume(-1, 0);
    }
}

Audio::~Audio() {
    if (!open_) {
        return;
    }
    Mix_HaltChannel(-1);
    for (auto& [cue, sound] : sounds_) {
        Mix_FreeChunk(sound.chunk);
    }
    Mix_FreeChunk(click_.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::Add(const std::string& cue, std::vector<std::int16_t> samples, int channel, bool loops) {
    Sound& sound = sounds_[cue];
    sound.samples = std::move(samples);
    sound.chunk = Load(sound.samples);
    sound.channel = channel;
    sound.loops = loops;
}

void Audio::Sync(const engine::Engine& engine) {
    if (!open_) {
        return;
    }
    std::map<std::string, bool> shown;
    for (const engine::ObjectNode* node : engine.Current().Objects()) {
        if (!node->Look().sound.empty()) {
            shown[node->Look().sound] = shown[node->Look().sound] || node->IsVisible();
        }
    }
    for (auto& [cue, sound] : sounds_) {
        const bool visible = shown[cue];
        if (visible && !sound.playing && sound.chunk != nullptr) {
            Mix_PlayChannel(sound.channel, sound.chunk, sound.loops ? -1 : 0);
        } else if (!visible && sound.playing) {
            Mix_HaltChannel(sound.channel);
        }
        sound.playing = visible;
    }
}

void Audio::Click() {
    if (open_ && click_.chunk != nullptr) {
        Mix_PlayChannel(click_.channel, click_.chunk, 0);
    }
}

void Audio::ToggleMute() {
    muted_ = !muted_;
    if (open_) {
        Mix_Volume(-1, muted_ ? 0 : MIX_MAX_VOLUME);
    }
}

} // namespace hangman::frontend
