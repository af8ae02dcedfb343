// SPDX-License-Identifier: MIT
#include "view/SoundCues.hpp"

#include <utility>

namespace hangman::view {

void SoundCues::Sync(const engine::Engine& engine) {
    std::array<bool, kSoundCueCount> shown{};
    for (const engine::ObjectNode* node : engine.Current().Objects()) {
        const std::uint8_t cue = node->Look().sound;
        if (cue != SoundNumber(SoundCue::None) && cue < kSoundCueCount && node->IsVisible()) {
            shown[cue] = true;
        }
    }
    for (std::size_t i = 1; i < kSoundCueCount; ++i) {
        const auto cue = static_cast<SoundCue>(i);
        if (shown[i] && !playing_[i]) {
            events_.push_back({SoundEvent::Kind::Start, cue, cue == SoundCue::Music});
        } else if (!shown[i] && playing_[i]) {
            events_.push_back({SoundEvent::Kind::Stop, cue});
        }
    }
    playing_ = shown;
    if (engine.SoundOn() == muted_) {
        muted_ = !engine.SoundOn();
        events_.push_back({muted_ ? SoundEvent::Kind::Mute : SoundEvent::Kind::Unmute});
    }
}

std::vector<SoundEvent> SoundCues::Take() { return std::exchange(events_, {}); }

} // namespace hangman::view
