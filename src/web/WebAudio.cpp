#include "web/WebAudio.hpp"

#include "view/Synth.hpp"

#include <emscripten/val.h>

#include <string>

namespace hangman::web {

namespace {

using emscripten::val;

std::vector<float> ToFloat(const std::vector<std::int16_t>& samples) {
    std::vector<float> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        out[i] = static_cast<float>(samples[i]) / 32768.0F;
    }
    return out;
}

std::size_t Index(view::SoundCue cue) { return static_cast<std::size_t>(cue); }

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
    return context_.isUndefined() ? std::string("none") : context_["state"].as<std::string>();
}

void WebAudio::Unlock() {
    if (!context_.isUndefined()) {
        if (!hidden_ && context_["state"].as<std::string>() == "suspended") {
            context_.call<val>("resume");
        }
        return;
    }
    val constructor = val::global("AudioContext");
    if (constructor.isUndefined()) {
        constructor = val::global("webkitAudioContext");
    }
    if (constructor.isUndefined()) {
        return; // a browser without WebAudio plays silently
    }
    Prepare();
    context_ = constructor.new_();
    volume_ = context_.call<val>("createGain");
    volume_.call<void>("connect", context_["destination"]);
    ApplyVolume();
    auto load = [this](Cue& cue, std::vector<float>& samples, bool loops) {
        cue.buffer =
            context_.call<val>("createBuffer", 1, static_cast<unsigned>(samples.size()), view::kSampleRate);
        cue.buffer.call<val>("getChannelData", 0)
            .call<void>("set", val(emscripten::typed_memory_view(samples.size(), samples.data())));
        cue.loops = loops;
        samples = {};
    };
    load(cues_[Index(view::SoundCue::Music)], tunes_[0], true);
    load(cues_[Index(view::SoundCue::Win)], tunes_[1], false);
    load(cues_[Index(view::SoundCue::Lose)], tunes_[2], false);
    load(click_, tunes_[3], false);
    tunes_.clear();
    if (context_["state"].as<std::string>() == "suspended") {
        context_.call<val>("resume");
    }
    for (Cue& cue : cues_) {
        if (cue.wanted) {
            Start(cue);
        }
    }
}

void WebAudio::ApplyVolume() {
    if (!volume_.isUndefined()) {
        volume_["gain"].set("value", muted_ ? 0.0 : 1.0);
    }
}

void WebAudio::StopSource(Cue& cue) {
    if (!cue.source.isUndefined()) {
        cue.source.call<void>("stop");
        cue.source.call<void>("disconnect");
        cue.source = val::undefined();
    }
}

void WebAudio::Start(Cue& cue) {
    if (context_.isUndefined() || cue.buffer.isUndefined()) {
        return;
    }
    StopSource(cue);
    cue.source = context_.call<val>("createBufferSource");
    cue.source.set("buffer", cue.buffer);
    cue.source.set("loop", cue.loops);
    cue.source.call<void>("connect", volume_);
    cue.source.call<void>("start");
}

void WebAudio::Play(const std::vector<view::SoundEvent>& events) {
    for (const view::SoundEvent& event : events) {
        switch (event.kind) {
        case view::SoundEvent::Kind::Start: {
            Cue& cue = cues_[Index(event.cue)];
            // Only the music waits for the first gesture; a jingle asked for before it is stale by then.
            cue.wanted = event.loops;
            Start(cue);
            break;
        }
        case view::SoundEvent::Kind::Stop: {
            Cue& cue = cues_[Index(event.cue)];
            cue.wanted = false;
            StopSource(cue);
            break;
        }
        case view::SoundEvent::Kind::Click:
            if (!context_.isUndefined()) {
                // Every click is a source of its own: quick taps overlap instead of cutting each other off.
                val source = context_.call<val>("createBufferSource");
                source.set("buffer", click_.buffer);
                source.call<void>("connect", volume_);
                source.call<void>("start");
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
    if (!context_.isUndefined()) {
        context_.call<val>("suspend");
    }
}

void WebAudio::Resume() {
    hidden_ = false;
    if (!context_.isUndefined()) {
        context_.call<val>("resume");
    }
}

} // namespace hangman::web
