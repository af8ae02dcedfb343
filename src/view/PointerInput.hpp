// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Engine.hpp"

namespace hangman::view {

// The speaker in the top right corner, beside the banner: the front end's own mute button.
inline constexpr engine::Rect kSpeakerButton{320, 1, 40, 48};

// What the pointer is doing, for the hover and pressed looks of buttons.
struct PointerState {
    const engine::ObjectNode* hovered = nullptr;
    const engine::ObjectNode* pressed = nullptr;
};

// Mouse and touch as a phone treats them: a press counts where it is let go over the button it
// started on. Points are in canvas units.
class PointerInput {
public:
    enum class Outcome { None, Pressed };

    void Down(const engine::Engine& engine, engine::Point at);
    void Move(const engine::Engine& engine, engine::Point at);
    // Pressed: the button's press has been queued on the engine for its next frame.
    Outcome Up(engine::Engine& engine, engine::Point at);
    // A finger that lifts leaves no hover behind.
    void Leave() { state_.hovered = nullptr; }
    // The objects under the pointer went with the old scene.
    void Forget() { state_ = {}; }

    const PointerState& State() const { return state_; }

private:
    PointerState state_;
};

} // namespace hangman::view
