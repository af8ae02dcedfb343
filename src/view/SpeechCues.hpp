// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Engine.hpp"
#include "platform/Key.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hangman::view {

// One thing to say, in a language. A focus reading may cut short the one before it; an announcement
// and an echo wait their turn.
struct Utterance {
    enum class Kind { Focus, Announcement, Echo };
    Kind kind = Kind::Focus;
    std::string text;
    std::string language;
    bool operator==(const Utterance&) const = default;
};

// What a front end without a screen reader of its own says aloud, so that a player who cannot see the
// screen can play, at the moments a screen reader on the page speaks: a dialog's name and description
// as the focus enters it, the name (and description) of each control or text the focus moves to, a
// focused switch's new state, each announcement after them, and each letter or digit typed.
class SpeechCues {
public:
    // The words for a switch that is on or off, in a language.
    using StateWords = std::function<std::string(const std::string& language, bool pressed)>;
    explicit SpeechCues(StateWords stateWords = {}) : stateWords_(std::move(stateWords)) {}

    // After every frame: compares the focus and the announcements with the last call.
    void Observe(const engine::Engine& engine);
    // A key the player typed: a letter or a digit is echoed, as a screen reader echoes it.
    void Echo(platform::Key key, const std::string& language);
    std::vector<Utterance> Take();

private:
    void SayParts(const engine::ObjectNode& node, const std::string& sceneLanguage);
    void SayDescription(const engine::Engine& engine, const engine::ObjectNode& node,
                        const std::string& sceneLanguage);

    StateWords stateWords_;
    std::uint64_t scene_ = 0;
    const engine::ObjectNode* focused_ = nullptr;
    const engine::ObjectNode* dialog_ = nullptr;
    std::string focusedName_;
    std::optional<bool> pressed_;
    std::uint64_t announcements_ = 0;
    std::vector<Utterance> pending_;
};

} // namespace hangman::view
