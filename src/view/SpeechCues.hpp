// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Engine.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace hangman::view {

// One thing to say, in a language. A focus reading may cut short the one before it; an announcement
// waits its turn.
struct Utterance {
    enum class Kind { Focus, Announcement };
    Kind kind = Kind::Focus;
    std::string text;
    std::string language;
    bool operator==(const Utterance&) const = default;
};

// What a front end without a screen reader of its own says aloud, so that a player who cannot see the
// screen can play: each announcement, and the name of each control or text the focus moves to.
class SpeechCues {
public:
    // After every frame: compares the focus and the announcements with the last call.
    void Observe(const engine::Engine& engine);
    std::vector<Utterance> Take();

private:
    std::uint64_t scene_ = 0;
    const engine::ObjectNode* focused_ = nullptr;
    std::string focusedName_;
    std::uint64_t announcements_ = 0;
    std::vector<Utterance> pending_;
};

} // namespace hangman::view
