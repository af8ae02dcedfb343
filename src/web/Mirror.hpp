// SPDX-License-Identifier: MIT
#pragma once

// The page's mirror of the game for screen readers: the accessible description of the scene, kept
// in the page's elements (src/web/site/mirror.js) by sending it what changed after a frame or a
// command, in one call, and only when something did.
#include "engine/Engine.hpp"
#include "view/AccessibleDescription.hpp"
#include "view/GameView.hpp"
#include "web/MirrorMessage.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace hangman::web {

class Mirror {
public:
    explicit Mirror(engine::Engine& engine) : engine_(engine) {}

    // Sends what changed since the last call, if anything did.
    void Sync();
    // The canvas moved or was scaled on the page: every element is placed again at the next Sync.
    void Place(const Placement& placement);

    // What the page's script asks for an element: the game's focus on its object (false when there
    // is no such object), and a press of it that goes the way of a tap.
    bool Focus(const std::string& object);
    void Press(view::GameView& view, const std::string& object);

    // For the page's tests: messages sent, and the time they took from the description to the page's
    // elements being changed.
    std::uint64_t Updates() const { return updates_; }
    double UpdateMs() const { return updateMs_; }
    std::uint64_t Bytes() const { return bytes_; }

private:
    engine::ObjectNode* Find(const std::string& object) const;

    engine::Engine& engine_;
    std::optional<std::uint64_t> signature_;
    std::optional<view::AccessibleDescription> sent_;
    Placement placement_{};
    bool placementChanged_ = false;
    std::uint64_t updates_ = 0;
    double updateMs_ = 0;
    std::uint64_t bytes_ = 0;
};

} // namespace hangman::web
