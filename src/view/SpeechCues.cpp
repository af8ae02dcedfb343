// SPDX-License-Identifier: MIT
#include "view/SpeechCues.hpp"

#include "view/AccessibleDescription.hpp"

#include <utility>

namespace hangman::view {

void SpeechCues::Observe(const engine::Engine& engine) {
    const std::string& sceneLanguage = engine.Current().Language();
    if (engine.AnnouncementCount() != announcements_) {
        announcements_ = engine.AnnouncementCount();
        pending_.push_back({Utterance::Kind::Announcement, PlainText(engine.Announcement()), sceneLanguage});
    }
    const engine::ObjectNode* focused = engine.Focused();
    const std::string name = focused != nullptr ? AccessibleName(*focused) : std::string{};
    // A new scene, another object, or the focused one renamed (a key used up) is read again.
    if (engine.Current().Serial() != scene_ || focused != focused_ || name != focusedName_) {
        scene_ = engine.Current().Serial();
        focused_ = focused;
        focusedName_ = name;
        if (focused != nullptr && !name.empty()) {
            const std::string& own = focused->Access().language;
            pending_.push_back({Utterance::Kind::Focus, name, own.empty() ? sceneLanguage : own});
        }
    }
}

std::vector<Utterance> SpeechCues::Take() { return std::exchange(pending_, {}); }

} // namespace hangman::view
