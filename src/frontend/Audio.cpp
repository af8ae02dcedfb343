// SPDX-License-Identifier: MIT
#include "frontend/Audio.hpp"

#include "view/Synth.hpp"

#include <algorithm>
#include <optional>
#include <ostream>

namespace hangman::frontend {

namespace {

// The channel that plays a cue's tune.
std::optional<std::size_t> ChannelOf(view::SoundCue cue) {
    switch (cue) {
    case view::SoundCue::Music:
        return 0;
    case view::SoundCue::Win:
        return 1;
    case view::SoundCue::Lose:
        return 2;
    case view::SoundCue::None:
        break;
    }
    return std::nullopt;
}

} // namespace

Audio::Audio(bool muted, std::ostream& err) : err_(err) {
    if (!muted) {
        OpenDevice();
    }
}

Audio::~Audio() {
    if (tunes_.valid()) {
        tunes_.wait();
    }
    CloseDevice();
    if (initialised_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool Audio::Initialise() {
    if (initialised_ || failed_) {
        return initialised_;
    }
    // Audio on its own: a missing sound card must not take the window down with it.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        err_ << "hangman: warning: no audio device (" << SDL_GetError() << "); playing silently" << std::endl;
        failed_ = true;
        return false;
    }
    initialised_ = true;
    tunes_ = std::async(std::launch::async, [] {
        return Tunes{view::BackgroundTune(), view::WinJingle(), view::LoseJingle(), view::KeyClick()};
    });
    return true;
}

void Audio::OpenDevice() {
    if (!Initialise() || device_ != 0) {
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = view::kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = static_cast<Uint8>(view::kChannels);
    wanted.samples = 512;
    wanted.callback = &Audio::Mix;
    wanted.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        if (!warned_) {
            err_ << "hangman: warning: cannot open the audio device (" << SDL_GetError()
                 << "); playing silently" << std::endl;
            warned_ = true;
        }
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

void Audio::CloseDevice() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
}

void Audio::Mix(void* audio, Uint8* stream, int length) {
    auto& self = *static_cast<Audio*>(audio);
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    const auto count = static_cast<std::size_t>(length) / sizeof(std::int16_t);
    std::fill(out, out + count, std::int16_t{0});
    for (Voice& voice : self.voices_) {
        if (!voice.playing || voice.samples == nullptr || voice.samples->empty()) {
            continue;
        }
        const std::vector<std::int16_t>& samples = *voice.samples;
        for (std::size_t i = 0; i < count; ++i) {
            if (voice.position >= samples.size()) {
                if (!voice.loops) {
                    voice.playing = false;
                    break;
                }
                voice.position = 0;
            }
            const int mixed = out[i] + samples[voice.position++];
            out[i] = static_cast<std::int16_t>(std::clamp(mixed, -32768, 32767));
        }
    }
}

bool Audio::TakeTunes() {
    if (ready_) {
        return true;
    }
    if (!tunes_.valid() || tunes_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return false;
    }
    tuneData_ = tunes_.get();
    const std::array<std::pair<Channel, const std::vector<std::int16_t>*>, 4> tunes{{
        {Channel::Music, &tuneData_.music},
        {Channel::Win, &tuneData_.win},
        {Channel::Lose, &tuneData_.lose},
        {Channel::Click, &tuneData_.click},
    }};
    if (device_ != 0) {
        SDL_LockAudioDevice(device_);
    }
    for (const auto& [channel, samples] : tunes) {
        VoiceOf(channel).samples = samples;
        VoiceOf(channel).loops = channel == Channel::Music;
    }
    if (device_ != 0) {
        SDL_UnlockAudioDevice(device_);
    }
    ready_ = true;
    for (std::size_t cue = 0; cue < waiting_.size(); ++cue) {
        if (waiting_[cue]) {
            waiting_[cue] = false;
            if (auto channel = ChannelOf(static_cast<view::SoundCue>(cue))) {
                Start(static_cast<Channel>(*channel));
            }
        }
    }
    return true;
}

void Audio::Start(Channel channel) {
    // With the device closed a jingle would only be over before anyone hears it; the music waits.
    if (device_ == 0 && !VoiceOf(channel).loops) {
        return;
    }
    if (device_ != 0) {
        SDL_LockAudioDevice(device_);
    }
    VoiceOf(channel).position = 0;
    VoiceOf(channel).playing = true;
    if (device_ != 0) {
        SDL_UnlockAudioDevice(device_);
    }
}

void Audio::Stop(Channel channel) {
    if (device_ != 0) {
        SDL_LockAudioDevice(device_);
    }
    VoiceOf(channel).playing = false;
    if (device_ != 0) {
        SDL_UnlockAudioDevice(device_);
    }
}

bool Audio::Playing(view::SoundCue cue) const {
    const std::optional<std::size_t> channel = ChannelOf(cue);
    if (!channel) {
        return false;
    }
    if (device_ != 0) {
        SDL_LockAudioDevice(device_);
    }
    const bool playing = voices_.at(*channel).playing;
    if (device_ != 0) {
        SDL_UnlockAudioDevice(device_);
    }
    return playing;
}

void Audio::Play(const std::vector<view::SoundEvent>& events) {
    if (failed_) {
        return;
    }
    const bool ready = TakeTunes();
    for (const view::SoundEvent& event : events) {
        const std::optional<std::size_t> channel = ChannelOf(event.cue);
        switch (event.kind) {
        case view::SoundEvent::Kind::Start:
            if (!channel) {
                break;
            }
            if (ready) {
                Start(static_cast<Channel>(*channel));
            } else {
                waiting_[static_cast<std::size_t>(event.cue)] = true;
            }
            break;
        case view::SoundEvent::Kind::Stop:
            waiting_[static_cast<std::size_t>(event.cue)] = false;
            if (channel) {
                Stop(static_cast<Channel>(*channel));
            }
            break;
        case view::SoundEvent::Kind::Click:
            // A click while the sound is off would only queue up for later.
            if (ready && device_ != 0) {
                Start(Channel::Click);
            }
            break;
        case view::SoundEvent::Kind::Mute:
            CloseDevice();
            Stop(Channel::Click);
            break;
        case view::SoundEvent::Kind::Unmute:
            OpenDevice();
            break;
        }
    }
}

} // namespace hangman::frontend
