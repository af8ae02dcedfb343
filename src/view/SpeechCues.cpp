// SPDX-License-Identifier: MIT
#include "view/SpeechCues.hpp"

#include "view/AccessibleDescription.hpp"

#include <utility>

namespace hangman::view {

namespace {

const std::string& Or(const std::string& language, const std::string& sceneLanguage) {
    return language.empty() ? sceneLanguage : language;
}

} // namespace

void SpeechCues::SayParts(const engine::ObjectNode& node, const std::string& sceneLanguage) {
    for (SpokenPart& part : AccessibleParts(node)) {
        pending_.push_back({Utterance::Kind::Focus, std::move(part.text), Or(part.language, sceneLanguage)});
    }
}

void SpeechCues::SayDescription(const engine::Engine& engine, const engine::ObjectNode& node,
                                const std::string& sceneLanguage) {
    for (SpokenPart& part : DescriptionOf(engine, node)) {
        pending_.push_back({Utterance::Kind::Focus, std::move(part.text), Or(part.language, sceneLanguage)});
    }
}

void SpeechCues::Observe(const engine::Engine& engine) {
    const std::string& sceneLanguage = engine.Current().Language();
    const engine::ObjectNode* focused = engine.Focused();
    const engine::ObjectNode* dialog = engine.OpenDialog();
    const std::string name = focused != nullptr ? AccessibleName(*focused) : std::string{};
    // A new scene, another object, or the focused one renamed (a key used up) is read again; entering a
    // dialog reads the dialog first, as a screen reader does.
    if (engine.Current().Serial() != scene_ || focused != focused_ || name != focusedName_) {
        const bool entered = dialog != nullptr && dialog != dialog_ && focused != nullptr &&
                             focused != dialog && focused->IsInside(*dialog);
        scene_ = engine.Current().Serial();
        focused_ = focused;
        focusedName_ = name;
        pressed_ = focused != nullptr ? focused->Pressed() : std::nullopt;
        if (entered) {
            SayParts(*dialog, sceneLanguage);
            SayDescription(engine, *dialog, sceneLanguage);
        }
        if (focused != nullptr) {
            SayParts(*focused, sceneLanguage);
            SayDescription(engine, *focused, sceneLanguage);
        }
    } else if (focused != nullptr && focused->Pressed() != pressed_) {
        pressed_ = focused->Pressed();
        if (pressed_ && stateWords_) {
            const std::string& language = Or(focused->Access().language, sceneLanguage);
            pending_.push_back({Utterance::Kind::Focus, stateWords_(language, *pressed_), language});
        }
    }
    dialog_ = dialog;
    if (engine.AnnouncementCount() != announcements_) {
        announcements_ = engine.AnnouncementCount();
        pending_.push_back({Utterance::Kind::Announcement, PlainText(engine.Announcement()), sceneLanguage});
    }
}

void SpeechCues::Echo(platform::Key key, const std::string& language) {
    const auto character = static_cast<char>(key);
    if (platform::KeyForCharacter(character)) {
        pending_.push_back({Utterance::Kind::Echo, std::string(1, character), language});
    }
}

std::vector<Utterance> SpeechCues::Take() { return std::exchange(pending_, {}); }

} // namespace hangman::view
