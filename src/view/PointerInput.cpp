// SPDX-License-Identifier: MIT
#include "view/PointerInput.hpp"

namespace hangman::view {

void PointerInput::Down(const engine::Engine& engine, engine::Point at) {
    state_.pressed = engine.ButtonAt(at);
    state_.hovered = state_.pressed;
}

void PointerInput::Move(const engine::Engine& engine, engine::Point at) {
    state_.hovered = engine.ButtonAt(at);
}

PointerInput::Outcome PointerInput::Up(engine::Engine& engine, engine::Point at) {
    Outcome outcome = Outcome::None;
    if (state_.pressed != nullptr && engine.ButtonAt(at) == state_.pressed) {
        // A tapped control takes the focus, without the ring, so that Tab goes on from there.
        engine.FocusNamed(state_.pressed->Name());
        engine.QueuePress(state_.pressed->Name());
        outcome = Outcome::Pressed;
    }
    state_.pressed = nullptr;
    state_.hovered = engine.ButtonAt(at);
    return outcome;
}

} // namespace hangman::view
