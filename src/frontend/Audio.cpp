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
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kChannels, 512) != 0) {
        err << "hangman: warning: cannot open the audio device (" << Mix_GetError() << "); playing silently"
            << std::endl;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(4);
    if (muted_) {
        Mix_Volume(-1, 0);
    }
    tunes_ = std::async(std::launch::async, [] {
        return Tunes{BackgroundTune(), WinJingle(), LoseJingle(), KeyClick()};
    });
}

bool Audio::TakeTunes() {
    if (!tunes_.valid()) {
        return !sounds_.empty();
    }
    if (tunes_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return false;
    }
    Tunes tunes = tunes_.get();
    Add("music", std::move(tunes.music), 0, true);
    Add("win", std::move(tunes.win), 1, false);
    Add("lose", std::move(tunes.lose), 2, false);
    click_.samples = std::move(tunes.click);
    click_.chunk = Load(click_.samples);
    click_.channel = kClickChannel;
    return true;
}

Audio::~Audio() {
    if (tunes_.valid()) {
        tunes_.wait();
    }
    if (!open_) {
        return;
    }
    Mix_HaltChannel(-1);
    for (auto& [cue, sound] : sounds_) {
        Mix_FreeChunk(sound.chunk);
    }
    if (click_.chunk != nullptr) {
        Mix_FreeChunk(click_.chunk);
    }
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
    if (!open_ || !TakeTunes()) {
        return;
    }
    for (auto& [cue, sound] : sounds_) {
        sound.shownNow = false;
    }
    for (const engine::ObjectNode* node : engine.Current().Objects()) {
        if (node->Look().sound.empty() || !node->IsVisible()) {
            continue;
        }
        if (auto found = sounds_.find(node->Look().sound); found != sounds_.end()) {
            found->second.shownNow = true;
        }
    }
    for (auto& [cue, sound] : sounds_) {
        const bool visible = sound.shownNow;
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
