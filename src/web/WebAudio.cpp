// SPDX-License-Identifier: MIT
#include "web/WebAudio.hpp"

#include "view/Synth.hpp"
#include "web/ScriptText.hpp"

#include <emscripten.h>

#include <string>

// The script side: the audio context, its master volume, and each cue's buffer and playing source.
// clang-format off
EM_JS(int, hangman_audio_create, (), {
    const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!Context) {
        return 0;
    }
    const context = new Context();
    const volume = context.createGain();
    volume.connect(context.destination);
    Module.hangmanAudio = {context, volume, buffers: [], loops: [], sources: []};
    return 1;
});

EM_JS(void, hangman_audio_load, (int cue, const float* samples, int count, int rate, int loops), {
    const audio = Module.hangmanAudio;
    const buffer = audio.context.createBuffer(1, count, rate);
    const at = samples >> 2;
    buffer.getChannelData(0).set(HEAPF32.subarray(at, at + count));
    audio.buffers[cue] = buffer;
    audio.loops[cue] = loops !== 0;
});

EM_JS(void, hangman_audio_state, (), {
    Module.hangmanText = Module.hangmanAudio.context.state;
});

EM_JS(int, hangman_audio_suspended, (), {
    return Module.hangmanAudio.context.state === "suspended" ? 1 : 0;
});

EM_JS(void, hangman_audio_resume, (), {
    Module.hangmanAudio.context.resume();
});

EM_JS(void, hangman_audio_suspend, (), {
    Module.hangmanAudio.context.suspend();
});

EM_JS(void, hangman_audio_volume, (double gain), {
    Module.hangmanAudio.volume.gain.value = gain;
});

EM_JS(void, hangman_audio_stop, (int cue), {
    const audio = Module.hangmanAudio;
    const source = audio.sources[cue];
    if (source) {
        source.stop();
        source.disconnect();
        audio.sources[cue] = undefined;
    }
});

// A click is not kept: every one is a source of its own, so that quick taps overlap instead of cutting
// each other off.
EM_JS(void, hangman_audio_start, (int cue, int kept), {
    const audio = Module.hangmanAudio;
    const source = audio.context.createBufferSource();
    source.buffer = audio.buffers[cue];
    source.loop = audio.loops[cue];
    source.connect(audio.volume);
    source.start();
    if (kept !== 0) {
        audio.sources[cue] = source;
    }
});
// clang-format on

namespace hangman::web {

namespace {

std::vector<float> ToFloat(const std::vector<std::int16_t>& samples) {
    std::vector<float> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        out[i] = static_cast<float>(samples[i]) / 32768.0F;
    }
    return out;
}

int Index(view::SoundCue cue) { return static_cast<int>(cue); }

} // namespace

void WebAudio::Prepare() {
    if (prepared_) {
        return;
    }
    prepared_ = true;
    tunes_.push_back(ToFloat(view::BackgroundTune()));
    tunes_.push_back(ToFloat(view::WinJingle()));
    tunes_.push_back(ToFloat(view::LoseJingle()));
    tunes_.push_back(ToFloat(view::KeyClick()));
}

std::string WebAudio::State() const {
    if (!hasContext_) {
        return "none";
    }
    hangman_audio_state();
    return TakeScriptText();
}

void WebAudio::Unlock() {
    if (hasContext_) {
        if (!hidden_ && hangman_audio_suspended() != 0) {
            hangman_audio_resume();
        }
        return;
    }
    if (hangman_audio_create() == 0) {
        return; // a browser without WebAudio plays silently
    }
    hasContext_ = true;
    Prepare();
    ApplyVolume();
    const auto load = [](int cue, std::vector<float>& samples, bool loops) {
        hangman_audio_load(cue, samples.data(), static_cast<int>(samples.size()), view::kSampleRate,
                           loops ? 1 : 0);
        samples = {};
    };
    load(Index(view::SoundCue::Music), tunes_[0], true);
    load(Index(view::SoundCue::Win), tunes_[1], false);
    load(Index(view::SoundCue::Lose), tunes_[2], false);
    load(kClick, tunes_[3], false);
    tunes_.clear();
    if (hangman_audio_suspended() != 0) {
        hangman_audio_resume();
    }
    for (int cue = 0; cue < kClick; ++cue) {
        if (wanted_[static_cast<std::size_t>(cue)]) {
            Start(cue);
        }
    }
}

void WebAudio::ApplyVolume() {
    if (hasContext_) {
        hangman_audio_volume(muted_ ? 0.0 : 1.0);
    }
}

void WebAudio::Start(int cue) {
    if (!hasContext_) {
        return;
    }
    hangman_audio_stop(cue);
    hangman_audio_start(cue, 1);
}

void WebAudio::Play(const std::vector<view::SoundEvent>& events) {
    for (const view::SoundEvent& event : events) {
        switch (event.kind) {
        case view::SoundEvent::Kind::Start:
            // Only the music waits for the first gesture; a jingle asked for before it is stale by then.
            wanted_[static_cast<std::size_t>(Index(event.cue))] = event.loops;
            Start(Index(event.cue));
            break;
        case view::SoundEvent::Kind::Stop:
            wanted_[static_cast<std::size_t>(Index(event.cue))] = false;
            if (hasContext_) {
                hangman_audio_stop(Index(event.cue));
            }
            break;
        case view::SoundEvent::Kind::Click:
            if (hasContext_) {
                hangman_audio_start(kClick, 0);
            }
            break;
        case view::SoundEvent::Kind::Mute:
            muted_ = true;
            ApplyVolume();
            break;
        case view::SoundEvent::Kind::Unmute:
            muted_ = false;
            ApplyVolume();
            break;
        }
    }
}

void WebAudio::Suspend() {
    hidden_ = true;
    if (hasContext_) {
        hangman_audio_suspend();
    }
}

void WebAudio::Resume() {
    hidden_ = false;
    if (hasContext_) {
        hangman_audio_resume();
    }
}

} // namespace hangman::web
